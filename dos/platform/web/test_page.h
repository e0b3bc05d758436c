// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

#include "platform/web/page.h"

namespace zeltravdos::web {

// The page of the browser test: the real page, watched and steered through
// globalThis.zeltravTest, which the test sets up before the page loads.
// There holdAt holds the animation at the first key poll of that frame,
// faultAt stops the program there with an internal error (a UsageError),
// clockMs (when not negative) stands for the time of day, fast drops the
// frame pacing; held, frames, idles (timed waits for a key), waits (untimed
// ones), beeps, beepMs, batchMax (the most frames between two returns to
// the page) and keys (hex of each key text read) are what the page saw.
// Never part of a published page.
class TestPage final : public Page {
public:
    TestPage();

    double timeOfDay() override;
    void nextAnimationFrame() override;
    void waitForKeyDown(double milliseconds) override;
    void beep(double frequency, double seconds) override;
    bool paces(std::int64_t frame) override;
    bool holdsAt(std::int64_t frame) override;
    void hold(std::int64_t frame) override;
    void keyRead(const KeyText& text) override;

    // The frame a recording of a cycle began at.
    static void recordingBegan(std::int64_t frame);

private:
    void returned() { batch_ = 0; }

    int batch_ = 0;
};

}  // namespace zeltravdos::web
