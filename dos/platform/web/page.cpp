// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/web/page.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/web/web_device.h"

namespace zeltravdos::web {
namespace {

// clang-format off
EM_JS(double, pageNow, (), { return performance.now(); });

// Built from the local clock fields, so the browser's time zone and summer time are already in it:
// 01:00:00.250 gives 3600250. It can jump when the clock is set, so intervals are measured with
// pageNow instead.
EM_JS(double, pageLocalMilliseconds, (), {
    const d = new Date();
    return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 + d.getMilliseconds();
});

// Copies rectangles (left, top, right, bottom: inclusive, four 32-bit
// integers each) from the RGBA picture in the module's memory to the canvas.
// The ImageData over the picture is kept while the memory and the picture
// stay where they are.
EM_JS(void, pagePaint, (const void* rgba, const void* rects, int count), {
    if (!Module.screenImage || Module.screenImagePointer !== rgba || Module.screenImage.data.buffer !== HEAPU8.buffer) {
        // A view over the module's memory, not a copy, so pixels the program writes later show
        // through it. When WebAssembly memory grows, its old buffer is detached and HEAPU8 gets a
        // new one; the buffer comparison above catches that and builds a new view.
        Module.screenImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
        Module.screenImagePointer = rgba;
    }
    const paintScreen = Module.page.paintScreen;
    for (let i = 0, at = rects >> 2; i < count; i++, at += 4) {
        // HEAP32 is indexed in 4-byte integers, hence the shift of the byte address by 2 and the
        // step of 4 for each rectangle.
        const left = HEAP32[at], top = HEAP32[at + 1];
        // Both edges are inclusive, so each size needs the extra 1: left 8 and right 15 make a
        // width of 8.
        paintScreen(Module.screenImage, left, top, HEAP32[at + 2] - left + 1, HEAP32[at + 3] - top + 1);
    }
});

// The program's stack is suspended while the promise is pending, but the browser's events still
// run, so zeltravdos_key_down can be entered during this wait.
EM_ASYNC_JS(void, pageNextAnimationFrame, (), {
    await new Promise((resolve) => requestAnimationFrame(resolve));
});

// Module.keyWake ends the wait early.
EM_ASYNC_JS(void, pageWaitForKeyDown, (double milliseconds), {
    await new Promise((resolve) => {
        const timer = milliseconds >= 0 ? setTimeout(resolve, milliseconds) : null;
        Module.keyWake = () => {
            clearTimeout(timer);
            resolve();
        };
    });
    Module.keyWake = null;
});
// The callback is taken out before it is called, so a second key-down before the program resumes
// finds null and does nothing. A wake with no wait in progress is not remembered; the device's own
// queue and count of key-downs hold the key.
EM_JS(void, pageWakeForKey, (), {
    const wake = Module.keyWake;
    Module.keyWake = null;
    if (wake) wake();
});

// The suspension is timed by the timer alone and does not depend on the sound: 0.083333 seconds
// suspends for about 83 ms.
EM_ASYNC_JS(void, pageBeep, (double frequency, double seconds), {
    Module.page.beep(frequency, seconds);
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
});
// The text is parsed into a JavaScript object during the call, so the caller may free its string
// on return. It must be valid JSON, or JSON.parse throws.
EM_JS(void, pageSceneReport, (const char* json), {
    Module.page.sceneReport(JSON.parse(UTF8ToString(json)));
});

EM_JS(void, pageLanguage, (char* buffer, int size), {
    stringToUTF8(Module.page.language(), buffer, size);
});
EM_JS(void, pagePalette, (char* buffer, int size), {
    stringToUTF8(Module.page.palette(), buffer, size);
});
EM_JS(void, pagePaletteShown, (const char* colours), {
    Module.page.paletteShown(JSON.parse(UTF8ToString(colours)));
});
// The settings as "name=value" lines: their length in bytes, then the lines
// into a buffer of that length and one more.
EM_JS(int, pageStartSettingsLength, (), {
    return lengthBytesUTF8(Module.page.startSettings().map(([n, v]) => n + "=" + v).join("\n"));
});
// The lines are built a second time here, so they must be the same as when their length was taken;
// anything longer is cut to fit `size`, which counts the terminating zero.
EM_JS(void, pageStartSettings, (char* buffer, int size), {
    stringToUTF8(Module.page.startSettings().map(([n, v]) => n + "=" + v).join("\n"), buffer, size);
});
// `strings`: name, value and values of each refused setting, `count` of them.
EM_JS(int, pageStartHeld, (), {
    return Module.page.startHeld() ? 1 : 0;
});
EM_JS(void, pageSettingsRefused, (const char* const* strings, int count), {
    const refused = [];
    for (let i = 0, at = strings >> 2; i < count; i++, at += 3) {
        // Pointers are 32 bits wide here, three to a setting. The unsigned view keeps addresses
        // above 2 GB from turning negative.
        refused.push([UTF8ToString(HEAPU32[at]), UTF8ToString(HEAPU32[at + 1]), UTF8ToString(HEAPU32[at + 2])]);
    }
    Module.page.settingsRefused(refused);
});
EM_JS(void, pageClocksFrame, (double beta, double slowLite), {
    Module.page.clocksFrame(beta, slowLite);
});
// The three truth values travel in one integer: 1 for fromMoving, 2 for stepMode, 4 for waiting.
// Page::momentShown packs them and must keep the same bits.
EM_JS(void, pageMomentShown, (double frame, double frames, double time, double gammaLength, double timeStep,
                              double unitLength, double beta, int flags), {
    Module.page.momentShown({frame, frames, time, gammaLength, timeStep, unitLength, beta, fromMoving: (flags & 1) !== 0,
                             stepMode: (flags & 2) !== 0, waiting: (flags & 4) !== 0});
});
EM_JS(void, pageRecordProgress, (double seen, double frames), {
    Module.page.recordProgress(seen, frames);
});
// slice copies the bytes, so the page may keep them after the program frees or reuses its buffer;
// a subarray would still point into the module's memory.
EM_JS(void, pageRecordDone, (const void* bytes, int length), {
    Module.page.recordDone(HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, pageRecordFailed, (const char* reason), {
    Module.page.recordFailed(UTF8ToString(reason));
});
EM_JS(void, pageShowEnd, (const char* key, const char* detail), {
    Module.page.showEnd(UTF8ToString(key), UTF8ToString(detail));
});
EM_ASYNC_JS(void, pageWaitForRestart, (), {
    await Module.page.restartAsked();
});
// clang-format on

}  // namespace

double Page::now() { return pageNow(); }
double Page::timeOfDay() { return pageLocalMilliseconds(); }
void Page::paint(const std::uint32_t* rgba, const PixelRect* rects, int count) { pagePaint(rgba, rects, count); }
void Page::nextAnimationFrame() { pageNextAnimationFrame(); }
void Page::waitForKeyDown(double milliseconds) { pageWaitForKeyDown(milliseconds); }
void Page::beep(double frequency, double seconds) { pageBeep(frequency, seconds); }
void Page::showSceneReport(const char* json) { pageSceneReport(json); }

void Page::wakeForKey() { pageWakeForKey(); }

std::string Page::language() {
    char tag[64];  // a language's code, "nl" or "en"
    // stringToUTF8 writes at most this many bytes with the terminating zero, so a longer tag is
    // cut to 63 bytes.
    pageLanguage(tag, int(sizeof tag));
    return tag;
}

std::string Page::palette() {
    char name[32];  // a palette's name, "projector"
    pagePalette(name, int(sizeof name));
    return name;
}

void Page::paletteShown(const char* colours) { pagePaletteShown(colours); }

std::string Page::startSettings() {
    // One byte more than the text, for the zero that stringToUTF8 writes: "a=1" and "b=2" on two
    // lines are 7 bytes and need 8.
    std::string text(std::size_t(pageStartSettingsLength()) + 1, '\0');
    pageStartSettings(text.data(), int(text.size()));
    // Drops that zero again; with no settings the string of 1 becomes empty.
    text.resize(text.size() - 1);
    return text;
}

bool Page::startHeld() { return pageStartHeld() != 0; }

void Page::settingsRefused(const std::vector<RefusedSetting>& refused) {
    std::vector<const char*> strings;
    for (const RefusedSetting& r : refused) {
        // These pointers borrow from `refused`, which must stay unchanged until the call below has
        // copied the texts.
        strings.insert(strings.end(), {r.name.c_str(), r.value.c_str(), r.values.c_str()});
    }
    // The count is of settings, not pointers: two settings pass 6 pointers and a count of 2.
    pageSettingsRefused(strings.data(), int(refused.size()));
}
void Page::clocksFrame(double beta, double slowLite) { pageClocksFrame(beta, slowLite); }
void Page::momentShown(const Moment& m) {
    // Step mode while waiting, seen from rest, gives 2 | 4 = 6.
    pageMomentShown(m.frame, m.frames, m.time, m.gammaLength, m.timeStep, m.unitLength, m.beta,
                    (m.fromMoving ? 1 : 0) | (m.stepMode ? 2 : 0) | (m.waiting ? 4 : 0));
}
void Page::recordProgress(double seen, double frames) { pageRecordProgress(seen, frames); }
void Page::recordDone(const unsigned char* bytes, int length) { pageRecordDone(bytes, length); }
void Page::recordFailed(const char* reason) { pageRecordFailed(reason); }
void Page::showEnd(const char* key, const char* detail) { pageShowEnd(key, detail); }
void Page::waitForRestart() { pageWaitForRestart(); }

}  // namespace zeltravdos::web

// Called from JavaScript for a key-down, also while the program is suspended in a wait. The result
// is 1 when the device takes the key over, else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int zeltravdos_key_down(const char* key, const char* code, int modifiers) {
    zeltravdos::WebDevice* device = zeltravdos::WebDevice::current();
    // Without a device there is nothing to queue the key in, so it counts as not taken.
    if (device == nullptr) return 0;
    const zeltravdos::web::Modifiers held{(modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0,
                                          (modifiers & 8) != 0};
    // Queues and counts the key before the wake, so that waitForKeyPress finds its count changed
    // when it resumes.
    const bool taken = device->keyDown(key, code, held);
    zeltravdos::web::Page::wakeForKey();
    return taken ? 1 : 0;
}
