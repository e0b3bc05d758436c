// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltravdos in a web page: runs the program on the browser's device; when
// it ends, the page says so, in the page's language, and offers to start it
// again. Every call into the page goes through web::Page.
#include <emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "app/web/clock_feed.h"
#include "app/web/cycle_recorder.h"
#include "app/web/held_start.h"
#include "app/web/moment_feed.h"
#include "app/web/page_settings.h"
#include "app/web/scene_moment.h"
#include "platform/errors.h"
#include "platform/palette.h"
#include "platform/services.h"
#include "platform/web/page.h"
#include "platform/web/web_device.h"
#include "scene/program.h"
#include "scene/texts.h"
#ifdef ZELTRAV_WEB_TEST_HOOK
#include "platform/web/test_page.h"
#endif

namespace {

// How a run ended, as the page's end line says it: a key of the page's
// catalogues and its value.
struct End {
    const char* key;
    std::string detail;
};

// Runs the program once.
End runOnce() {
    using namespace zeltravdos;
    try {
#ifdef ZELTRAV_WEB_TEST_HOOK
        web::TestPage page;
#else
        web::Page page;
#endif
        auto device = std::make_unique<WebDevice>(page);
        device->setPalette(paletteNamed(web::Page::palette()).value_or(PaletteChoice::standaard));
        CycleRecorder recorder(*device);
#ifdef ZELTRAV_WEB_TEST_HOOK
        recorder.onBegin = web::TestPage::recordingBegan;
#endif
        auto services = std::make_unique<Services>(*device);
        auto program = std::make_unique<Program>(*services);
        program->startSettings = web::pageStartSettings();
        // Held, the start pages' blinking prompt is passed over too.
        HeldStart held(*device, web::Page::startHeld());
        if (held.holding()) program->startSettings.skipStartPages = true;
        const web::SettingsWatch watch(*program);
        ClockFeed clocks(*device, *program);
        const SceneMoment moment(*device, *program);
        MomentFeed momentFeed(*device, *program);
        program->run();
    } catch (const ProgramEnd&) {
        return {"ended", ""};
    } catch (const UsageError& e) {
        return {"stoppedInternal", e.what()};
    } catch (const std::exception& e) {
        return {"stopped", e.what()};
    }
}

}  // namespace

// The screen's texts from now on in the language `tag` names ("en", "en-GB"),
// Dutch if it has none: at the start, the page's; then each the page switches to.
extern "C" EMSCRIPTEN_KEEPALIVE void zeltravdos_set_language(const char* tag) {
    const std::string language(tag);
    zeltravdos::useCatalogue(zeltravdos::chooseCatalogue({&language, 1}));
}

// The colours of the screen from now on: the palette `name` names
// ("projector"); another name changes nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void zeltravdos_set_palette(const char* name) {
    const auto choice = zeltravdos::paletteNamed(name);
    if (choice && zeltravdos::WebDevice::current()) zeltravdos::WebDevice::current()->setPalette(*choice);
}

int main() {
    zeltravdos_set_language(zeltravdos::web::Page::language().c_str());
    for (;;) {
        const End end = runOnce();
        zeltravdos::web::Page::showEnd(end.key, end.detail.c_str());
        zeltravdos::web::Page::waitForRestart();
    }
}
