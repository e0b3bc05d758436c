// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/web/test_page.h"

#include <emscripten.h>

#include <string>

#include "platform/errors.h"

namespace zeltravdos::web {
namespace {

// clang-format off
EM_JS(void, hookInit, (), {
    const h = globalThis.zeltravTest = globalThis.zeltravTest || {};
    const defaults = {holdAt: -1, faultAt: -1, clockMs: -1, fast: 0, idles: 0, waits: 0, beeps: 0, batchMax: 0,
                      recordFrom: -1};
    for (const name in defaults) {
        // Numbers the test set beforehand stay; a missing or non-numeric entry gets its default.
        // Counts also carry on if a second TestPage is made, while frames and held start afresh
        // below.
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
// Two hex digits a byte, so zero bytes and control codes stay visible: the bytes 0 and 72 become
// "0048".
EM_JS(void, hookKey, (const char* bytes, int length), {
    globalThis.zeltravTest.keys.push(Array.from(HEAPU8.subarray(bytes, bytes + length),
                                                (b) => b.toString(16).padStart(2, "0")).join(""));
});
// clang-format on

}  // namespace

TestPage::TestPage() { hookInit(); }

double TestPage::timeOfDay() {
    const double stood = hookGet("clockMs");
    return stood >= 0 ? stood : Page::timeOfDay();
}

void TestPage::nextAnimationFrame() {
    Page::nextAnimationFrame();
    returned();
}

void TestPage::waitForKeyDown(double milliseconds) {
    // Counted before the suspension, so the test can see a wait that is still in progress.
    hookCount(milliseconds >= 0 ? "idles" : "waits");
    Page::waitForKeyDown(milliseconds);
    returned();
}

void TestPage::beep(double frequency, double seconds) {
    hookCount("beeps");
    const double start = now();
    Page::beep(frequency, seconds);
    // The measured length includes the whole suspension, so it may exceed the tone's own.
    hookBeepLength(now() - start);
    returned();
}

bool TestPage::paces(std::int64_t frame) {
    // The device asks this once for each frame, which keeps the count current with pacing off too.
    hookSet("frames", double(frame));
    return hookGet("fast") == 0;
}

bool TestPage::holdsAt(std::int64_t frame) {
    // Runs at a frame's first poll; returned() sets batch_ back to 0, so three frames polled
    // without a return make 3.
    if (++batch_ > hookGet("batchMax")) hookSet("batchMax", batch_);
    // Checked before holdAt, so a frame named by both faults instead of holding.
    if (hookGet("faultAt") == double(frame)) throw UsageError("the test page's fault at frame " + std::to_string(frame));
    return hookGet("holdAt") == double(frame);
}

void TestPage::hold(std::int64_t frame) {
    // Set before the loop, so the test can see the hold and then release it by changing holdAt.
    // Naming a later frame there lets the program run on to that one.
    hookSet("held", double(frame));
    while (hookGet("holdAt") == double(frame)) Page::nextAnimationFrame();
    hookSet("held", -1);
    returned();
}

void TestPage::keyRead(const KeyText& text) { hookKey(text.data(), static_cast<int>(text.size())); }

void TestPage::recordingBegan(std::int64_t frame) { hookSet("recordFrom", double(frame)); }

}  // namespace zeltravdos::web
