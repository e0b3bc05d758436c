// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/web/page.h"

#include <emscripten.h>

#include "platform/web/web_device.h"

namespace zeltravdos::web {
namespace {

// clang-format off
EM_JS(double, pageNow, (), { return performance.now(); });

// Built from the wall clock's own fields, so it follows local time: 01:02:03.004 gives ((60 + 2) *
// 60 + 3) * 1000 + 4 = 3723004.
EM_JS(double, pageLocalMilliseconds, (), {
    const d = new Date();
    return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 + d.getMilliseconds();
});

// Gives the page the way to hand key-downs to the running program:
// Module.zeltravdosKeyDown(event) is true when the page should keep the
// browser's own action for the key from happening.
EM_JS(void, pageBindKeys, (), {
    Module.zeltravdosKeyDown = (event) => {
        const mods = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
        const top = stackSave();
        const taken = Module["_zeltravdos_key_down"](allocateUTF8OnStack(event.key || ""),
                                                     allocateUTF8OnStack(event.code || ""), mods);
        stackRestore(top);
        const wake = Module.zeltravdosWake;
        Module.zeltravdosWake = null;
        if (wake) wake();
        return taken !== 0;
    };
});

EM_JS(void, pageUnbindKeys, (), {
    Module.zeltravdosKeyDown = null;
    Module.zeltravdosWake = null;
});

// Copies rectangles (left, top, right, bottom: inclusive, four 32-bit
// integers each) from the RGBA picture in the module's memory to the canvas.
EM_JS(void, pagePaint, (const void* rgba, const void* rects, int count), {
    if (!Module.screenImage || Module.screenImagePointer !== rgba || Module.screenImage.data.buffer !== HEAPU8.buffer) {
        // The array is a view of the module's memory, not a copy, so later paints see new pixels
        // without rebuilding it. Memory growth replaces the buffer and leaves the old view
        // useless, hence the buffer comparison above.
        Module.screenImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
        Module.screenImagePointer = rgba;
    }
    for (let i = 0, at = rects >> 2; i < count; i++, at += 4) {
        // The shift by 2 made the byte address an index of 32-bit integers. Both edges are
        // inclusive, so left 10 and right 17 give a width of 8.
        const left = HEAP32[at], top = HEAP32[at + 1];
        Module.screenContext.putImageData(Module.screenImage, 0, 0, left, top, HEAP32[at + 2] - left + 1,
                                          HEAP32[at + 3] - top + 1);
    }
});

// Browsers hold back animation frames in a hidden tab, so the program stands still there until the
// tab is shown again.
EM_ASYNC_JS(void, pageNextAnimationFrame, (), {
    await new Promise((resolve) => requestAnimationFrame(resolve));
});

// The key-down function calls the stored wake function only after the key has reached the device,
// so the program resumes with that key already handled. A negative time sets no timer, leaving a
// key as the only way on; when the timer ends the wait, the last line drops the stale wake
// function.
EM_ASYNC_JS(void, pageWaitForKeyDown, (double milliseconds), {
    await new Promise((resolve) => {
        const timer = milliseconds >= 0 ? setTimeout(resolve, milliseconds) : null;
        Module.zeltravdosWake = () => {
            clearTimeout(timer);
            resolve();
        };
    });
    Module.zeltravdosWake = null;
});

// The wait lasts the tone's full length even when the page supplies no beep function, so the
// program's timing doesn't depend on sound.
EM_ASYNC_JS(void, pageBeep, (double frequency, double seconds), {
    if (Module.beep) Module.beep(frequency, seconds);
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
});
// The text is parsed before the call returns, so the caller's string need not outlive it.
EM_JS(void, pageSceneReport, (const char* json), {
    if (Module.sceneReport) Module.sceneReport(JSON.parse(UTF8ToString(json)));
});
// clang-format on

}  // namespace

double Page::now() { return pageNow(); }
double Page::timeOfDay() { return pageLocalMilliseconds(); }
void Page::bindKeys() { pageBindKeys(); }
void Page::unbindKeys() { pageUnbindKeys(); }
void Page::paint(const std::uint32_t* rgba, const PixelRect* rects, int count) { pagePaint(rgba, rects, count); }
void Page::nextAnimationFrame() { pageNextAnimationFrame(); }
void Page::waitForKeyDown(double milliseconds) { pageWaitForKeyDown(milliseconds); }
void Page::beep(double frequency, double seconds) { pageBeep(frequency, seconds); }
void Page::showSceneReport(const char* json) { pageSceneReport(json); }

}  // namespace zeltravdos::web

// Called from the page's JavaScript by its exported name. The strings lie on a stack area that is
// released right after the return, so they are valid only during the call. The modifier bits are 1
// shift, 2 control, 4 alt and 8 meta: 3 means shift and control. With no device the result is 0,
// which leaves the key to the browser.
extern "C" EMSCRIPTEN_KEEPALIVE int zeltravdos_key_down(const char* key, const char* code, int modifiers) {
    zeltravdos::WebDevice* device = zeltravdos::WebDevice::current();
    if (device == nullptr) return 0;
    const zeltravdos::web::Modifiers held{(modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0,
                                          (modifiers & 8) != 0};
    return device->keyDown(key, code, held) ? 1 : 0;
}
