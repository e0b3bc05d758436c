// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/web/web_device.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/tone.h"

namespace zeltravdos {
namespace {

// Page clock times are in milliseconds.
// The animation's pace: one frame every 2 ms, so a default cycle of 2000
// frames lasts 4 s on any machine.
constexpr double framePeriod = 2;
// A frame this late follows a pause (a key wait, a text page, a hidden
// tab): start afresh instead of rushing to catch up.
constexpr double frameResync = 50;
// The page gets control back at least once per refresh of a 60 Hz display,
// so that its key events arrive while the program runs.
constexpr double yieldInterval = 1000.0 / 60;
// Frames run per animation frame at most: 50 ms worth.
constexpr int framesPerYieldLimit = 25;
constexpr double millisecondsPerDay = 86400000;
// The page's words for a recording that found no room in the module's memory.
constexpr const char* fileFailure = "het GIF-bestand kon niet worden gemaakt";

WebDevice* active = nullptr;

// clang-format off
EM_JS(double, pageNow, (), { return performance.now(); });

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
        Module.screenImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
        Module.screenImagePointer = rgba;
    }
    for (let i = 0, at = rects >> 2; i < count; i++, at += 4) {
        const left = HEAP32[at], top = HEAP32[at + 1];
        Module.screenContext.putImageData(Module.screenImage, 0, 0, left, top, HEAP32[at + 2] - left + 1,
                                          HEAP32[at + 3] - top + 1);
    }
});

EM_ASYNC_JS(void, pageNextAnimationFrame, (), {
    await new Promise((resolve) => requestAnimationFrame(resolve));
});

// Until the next key-down, or for at most `milliseconds` when that is not negative.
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

EM_ASYNC_JS(void, pageSleep, (double milliseconds), {
    await new Promise((resolve) => setTimeout(resolve, milliseconds));
});

EM_JS(void, pageBeep, (double frequency, double seconds), {
    if (Module.beep) Module.beep(frequency, seconds);
});

// The recording's progress in frames, its file, or why it ended without one.
EM_JS(void, pageRecordProgress, (double seen, double frames), {
    if (Module.recordProgress) Module.recordProgress(seen, frames);
});
EM_JS(void, pageRecordDone, (const void* bytes, int length), {
    if (Module.recordDone) Module.recordDone(HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, pageRecordFailed, (const char* reason), {
    if (Module.recordFailed) Module.recordFailed(UTF8ToString(reason));
});

#ifdef ZELTRAV_WEB_TEST_HOOK
// The test page's hook: globalThis.zeltravTest, set up by the test before
// the page loads. holdAt holds the animation at the poll of that frame,
// clockMs (when not negative) stands for the time of day, fast drops the
// frame pacing; recordFrom is the frame a recording began at; the rest are
// counts the device reports.
EM_JS(void, hookInit, (), {
    const h = globalThis.zeltravTest = globalThis.zeltravTest || {};
    const defaults = {holdAt: -1, clockMs: -1, fast: 0, idles: 0, waits: 0, beeps: 0, batchMax: 0, recordFrom: -1};
    for (const name in defaults) {
        if (typeof h[name] !== "number") h[name] = defaults[name];
    }
    h.frames = 0;
    h.held = -1;
    if (!Array.isArray(h.keys)) h.keys = [];
    if (!Array.isArray(h.beepMs)) h.beepMs = [];
});
EM_JS(double, hookGet, (const char* name), { return globalThis.zeltravTest[UTF8ToString(name)]; });
EM_JS(void, hookSet, (const char* name, double value), { globalThis.zeltravTest[UTF8ToString(name)] = value; });
EM_JS(void, hookCount, (const char* name), { globalThis.zeltravTest[UTF8ToString(name)] += 1; });
EM_JS(void, hookBeepLength, (double milliseconds), { globalThis.zeltravTest.beepMs.push(milliseconds); });
EM_JS(void, hookKey, (const char* bytes, int length), {
    globalThis.zeltravTest.keys.push(Array.from(HEAPU8.subarray(bytes, bytes + length),
                                                (b) => b.toString(16).padStart(2, "0")).join(""));
});
#define ZELTRAV_HOOK(...) __VA_ARGS__
#else
#define ZELTRAV_HOOK(...)
#endif
// clang-format on

}  // namespace

WebDevice::WebDevice() : rgba_(static_cast<std::size_t>(screenWidth) * screenHeight) {
    for (int c = 0; c < colourCount; ++c) {
        const Rgb& rgb = vgaPalette[static_cast<std::size_t>(c)];
        // Bytes R, G, B, A in memory: the canvas's ImageData order.
        colours_[static_cast<std::size_t>(c)] = 0xFF000000u | std::uint32_t(rgb.b) << 16 | std::uint32_t(rgb.g) << 8 | rgb.r;
    }
    ZELTRAV_HOOK(hookInit();)
    active = this;
    pageBindKeys();
    lastYield_ = pageNow();
}

WebDevice::~WebDevice() {
    if (recording_ || recordAsked_) recordingCutShort("zeltravdos is beëindigd");
    pageUnbindKeys();
    active = nullptr;
}

WebDevice* WebDevice::current() { return active; }

void WebDevice::showScreen(Canvas& canvas) {
    canvas_ = &canvas;
    repaintAll_ = true;
    present();
}

void WebDevice::present() {
    if (!canvas_) return;
    if (repaintAll_) {
        canvas_->takeDamage(damage_);
        damage_.assign(1, PixelRect::whole());
        repaintAll_ = false;
    } else {
        canvas_->takeDamage(damage_);  // the animation's dots: many small rectangles, not their bounding box
    }
    if (damage_.empty()) return;
    for (const PixelRect& r : damage_) {
        for (int y = r.top; y <= r.bottom; ++y) {
            const std::uint8_t* source = canvas_->row(y);
            std::uint32_t* out = rgba_.data() + static_cast<std::size_t>(y) * screenWidth;
            for (int x = r.left; x <= r.right; ++x) out[x] = colours_[source[x]];
        }
    }
    pagePaint(rgba_.data(), damage_.data(), static_cast<int>(damage_.size()));
}

void WebDevice::yieldToPage() {
    present();
    pageNextAnimationFrame();
    lastYield_ = pageNow();
    framesSinceYield_ = 0;
}

#ifdef ZELTRAV_WEB_TEST_HOOK
void WebDevice::holdForTest() {
    if (hookGet("holdAt") != double(frames_)) return;
    present();
    hookSet("held", double(frames_));
    while (hookGet("holdAt") == double(frames_)) pageNextAnimationFrame();
    hookSet("held", -1);
    lastYield_ = pageNow();
    nextFrame_ = lastYield_;
    framesSinceYield_ = 0;
}
#endif

KeyText WebDevice::pollKey() {
    if (frames_ != polledFrame_) {  // the first poll since a frame: the frame's own poll
        polledFrame_ = frames_;
        ZELTRAV_HOOK(holdForTest();)
        recordFrame();
    }
    // A loop that polls without ever waiting still lets the page run.
    if (pageNow() - lastYield_ >= yieldInterval) yieldToPage();
    return keys_.pop();
}

void WebDevice::waitForKeyPress() {
    present();
    if (recording_) recordingCutShort("de animatie wacht op een toets");
    ZELTRAV_HOOK(hookCount("waits");)
    const std::int64_t before = keyDowns_;
    while (keyDowns_ == before) pageWaitForKeyDown(-1);
    lastYield_ = pageNow();
    framesSinceYield_ = 0;
}

void WebDevice::waitForNextFrame() {
    ++frames_;
#ifdef ZELTRAV_WEB_TEST_HOOK
    hookSet("frames", double(frames_));
    if (hookGet("fast") != 0) {
        if (pageNow() - lastYield_ >= yieldInterval) yieldToPage();
        return;
    }
#endif
    double now = pageNow();
    if (now - nextFrame_ > frameResync) nextFrame_ = now;
    while (nextFrame_ > now || framesSinceYield_ >= framesPerYieldLimit || now - lastYield_ >= yieldInterval) {
        yieldToPage();
        now = pageNow();
        if (now - nextFrame_ > frameResync) nextFrame_ = now;
    }
    ++framesSinceYield_;
    ZELTRAV_HOOK(if (framesSinceYield_ > hookGet("batchMax")) hookSet("batchMax", framesSinceYield_);)
    nextFrame_ += framePeriod;
}

void WebDevice::idle() {
    present();
    ZELTRAV_HOOK(hookCount("idles");)
    pageNextAnimationFrame();
    lastYield_ = pageNow();
    framesSinceYield_ = 0;
}

void WebDevice::idleUntil(std::int32_t timeOfDay) {
    present();
    ZELTRAV_HOOK(hookCount("idles");)
    if (!keys_.empty()) return;
    const double now = localMilliseconds();
    const double hundredthsPerDay = millisecondsPerDay / 10;
    const double ahead = std::fmod(std::fmod(timeOfDay - std::floor(now / 10), hundredthsPerDay) + hundredthsPerDay,
                                   hundredthsPerDay);
    // Ahead by more than half a day: the time has passed; wait for the clock's next hundredth.
    const double hundredths = ahead == 0 || ahead > hundredthsPerDay / 2 ? 1 : ahead;
    pageWaitForKeyDown(hundredths * 10 - std::fmod(now, 10));
    lastYield_ = pageNow();
    framesSinceYield_ = 0;
}

double WebDevice::localMilliseconds() {
    ZELTRAV_HOOK(if (hookGet("clockMs") >= 0) return hookGet("clockMs");)
    return pageLocalMilliseconds();
}

std::int32_t WebDevice::hundredthsSinceMidnight() {
    return static_cast<std::int32_t>(std::fmod(std::floor(localMilliseconds() / 10), millisecondsPerDay / 10));
}

void WebDevice::playLimitTone() {
    present();
    ZELTRAV_HOOK(hookCount("beeps");)
    const double length = std::chrono::duration<double>(limitToneLength).count();
    ZELTRAV_HOOK(const double start = pageNow();)
    pageBeep(limitToneFrequency, length);
    pageSleep(length * 1000);
    lastYield_ = pageNow();
    ZELTRAV_HOOK(hookBeepLength(lastYield_ - start);)
    framesSinceYield_ = 0;
}

void WebDevice::cycleBegins(std::int64_t frames) {
    if (recording_) recordingCutShort("een toets beëindigde de cyclus");
    cycleFrames_ = frames;
}

void WebDevice::recordNextCycle() {
    if (!recording_) recordAsked_ = true;
}

void WebDevice::cancelRecording() {
    recordAsked_ = false;
    recording_.reset();  // its temporary file goes with it
}

void WebDevice::recordingCutShort(const char* reason) {
    cancelRecording();
    pageRecordFailed(reason);
}

void WebDevice::recordFrame() {
    if (cycleFrames_ >= 0) {  // the first frame of a cycle
        const std::int64_t frames = cycleFrames_;
        cycleFrames_ = -1;
        if (recordAsked_) {
            recordAsked_ = false;
            try {
                recording_ = std::make_unique<headless::Recording>(recordingFile, frames, framesPerPicture);
            } catch (const FileWriteError&) {
                pageRecordFailed(fileFailure);
                return;
            }
            ZELTRAV_HOOK(hookSet("recordFrom", double(frames_));)
        }
    }
    if (!recording_ || !canvas_) return;
    std::vector<unsigned char> bytes;
    try {
        recording_->frame(*canvas_);
        if (recording_->seen() < recording_->frames()) {
            pageRecordProgress(double(recording_->seen()), double(recording_->frames()));
            return;
        }
        recording_->frame(*canvas_);  // past the cycle's last frame: puts the file in place
        recording_.reset();
        std::FILE* file = std::fopen(recordingFile, "rb");
        if (file == nullptr) throw FileWriteError(recordingFile, "cannot read it back");
        unsigned char chunk[65536];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(file);
        std::remove(recordingFile);
    } catch (const FileWriteError&) {
        recording_.reset();
        std::remove(recordingFile);
        pageRecordFailed(fileFailure);
        return;
    }
    pageRecordDone(bytes.data(), static_cast<int>(bytes.size()));
}

bool WebDevice::keyDown(std::string_view key, std::string_view code, web::Modifiers held) {
    ++keyDowns_;
    KeyText text = web::interpretKeyDown(key, code, held);
    ZELTRAV_HOOK(hookKey(text.data(), static_cast<int>(text.size()));)
    const bool taken = web::takesOverKey(key, text, held);
    keys_.push(std::move(text));
    return taken;
}

}  // namespace zeltravdos

extern "C" EMSCRIPTEN_KEEPALIVE int zeltravdos_key_down(const char* key, const char* code, int modifiers) {
    zeltravdos::WebDevice* device = zeltravdos::WebDevice::current();
    if (device == nullptr) return 0;
    const zeltravdos::web::Modifiers held{(modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0,
                                          (modifiers & 8) != 0};
    return device->keyDown(key, code, held) ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int zeltravdos_record() {
    zeltravdos::WebDevice* device = zeltravdos::WebDevice::current();
    if (device == nullptr) return 0;
    device->recordNextCycle();
    return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE void zeltravdos_record_cancel() {
    if (zeltravdos::WebDevice* device = zeltravdos::WebDevice::current()) device->cancelRecording();
}
