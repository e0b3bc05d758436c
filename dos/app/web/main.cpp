// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltravdos in a web page: runs the program on the browser's device; when
// it ends, the page says so and offers to start it again.
#include <emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "app/web/clock_feed.h"
#include "app/web/cycle_recorder.h"
#include "app/web/page_settings.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/web/page.h"
#include "platform/web/web_device.h"
#include "scene/program.h"
#include "scene/texts.h"
#ifdef ZELTRAV_WEB_TEST_HOOK
#include "platform/web/test_page.h"
#endif

namespace {

// clang-format off
// The page's end line: the reason is empty for the program's own end (Esc).
EM_JS(void, pageShowEnd, (const char* reason), {
    if (Module.showEnd) Module.showEnd(UTF8ToString(reason));
});

// The page's language switch reaches the program through this; the language
// the page chose before the program ran is taken at once.
EM_JS(void, pageBindLanguage, (), {
    Module.setProgramLanguage = (language) => Module["_zeltravdos_set_language"](allocateUTF8OnStack(language));
    if (Module.language) Module.setProgramLanguage(Module.language);
});

EM_ASYNC_JS(void, pageWaitForRestart, (), {
    await new Promise((resolve) => { Module.restart = resolve; });
    Module.restart = null;
});
// clang-format on

// Runs the program once; the reason it stopped, or empty for its own end.
std::string runOnce() {
    using namespace zeltravdos;
    try {
#ifdef ZELTRAV_WEB_TEST_HOOK
        web::TestPage page;
#else
        web::Page page;
#endif
        auto device = std::make_unique<WebDevice>(page);
        CycleRecorder recorder(*device);
#ifdef ZELTRAV_WEB_TEST_HOOK
        recorder.onBegin = web::TestPage::recordingBegan;
#endif
        auto services = std::make_unique<Services>(*device);
        auto program = std::make_unique<Program>(*services);
        program->startSettings = web::pageStartSettings();
        const web::SettingsWatch watch(*program);
        ClockFeed clocks(*device, *program);
        program->run();
    } catch (const ProgramEnd&) {
        return {};
    } catch (const UsageError& e) {
        return std::string("interne fout: ") + e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

// The screen's texts from now on in the language `tag` names ("en", "en-GB"), Dutch if it has none.
extern "C" EMSCRIPTEN_KEEPALIVE void zeltravdos_set_language(const char* tag) {
    const std::string language(tag);
    zeltravdos::useCatalogue(zeltravdos::chooseCatalogue({&language, 1}));
}

int main() {
    pageBindLanguage();
    for (;;) {
        pageShowEnd(runOnce().c_str());
        pageWaitForRestart();
    }
}
