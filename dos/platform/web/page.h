// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/key_text.h"

namespace zeltravdos::web {

// What the browser's device asks of the page, each through the page's
// JavaScript. Times are in milliseconds. The test page (test_page.h) stands
// in for it with a hold at a chosen frame, a clock of its own and counts.
class Page {
public:
    virtual ~Page() = default;

    // The page's monotonic clock.
    virtual double now();
    // Since local midnight, by the page's clock.
    virtual double timeOfDay();
    // Lets the page hand its key-downs to the running program, or stops that.
    virtual void bindKeys();
    virtual void unbindKeys();
    // Copies the rectangles of the 640x480 RGBA picture to the page's canvas.
    virtual void paint(const std::uint32_t* rgba, const PixelRect* rects, int count);
    // Suspends the program until the page's next animation frame.
    virtual void nextAnimationFrame();
    // Suspends the program until the next key-down, or for at most
    // `milliseconds` when that is not negative.
    virtual void waitForKeyDown(double milliseconds);
    // Sounds a tone and suspends the program while it lasts.
    virtual void beep(double frequency, double seconds);
    // Hands the page the scene's settings and colours as a JSON object, for
    // its panel beside the screen.
    virtual void showSceneReport(const char* json);

    // Whether frame number `frame`, about to be drawn, keeps the 2 ms pace.
    virtual bool paces([[maybe_unused]] std::int64_t frame) { return true; }
    // At frame `frame`'s first key poll: whether the page holds the program
    // there; then hold() returns when the page lets it go on, with its pace
    // started afresh.
    virtual bool holdsAt([[maybe_unused]] std::int64_t frame) { return false; }
    virtual void hold([[maybe_unused]] std::int64_t frame) {}
    // A key-down reached the program as `text`.
    virtual void keyRead([[maybe_unused]] const KeyText& text) {}
};

}  // namespace zeltravdos::web
