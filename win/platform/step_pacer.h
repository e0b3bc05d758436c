// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace zeltrav4 {

// Holds a loop of drawing steps to a fixed period while the window's events
// keep being handled. The steps that fell due while the process slept are
// drawn back to back; then what they drew is shown once per refresh period
// (a fixed 16.7 ms, a 60 Hz display's), or at once after an interruption so
// that its answer shows without waiting, and the process sleeps until the
// next refresh, handling events as they come.
// Hidden, it shows nothing and wakes less often: only the picture's own
// state moves on.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Hooks {
        // Ends a wait early (the program ended, the picture is to be drawn anew).
        std::function<bool()> interrupted;
        // Hands what was drawn to the display.
        std::function<void()> present;
        // Nothing of the picture is on the screen (the window is minimised).
        std::function<bool()> hidden;
    };

    explicit StepPacer(Hooks hooks);

    // Before a loop of steps: the deadlines go on from the last loop's, so
    // that the time between two loops is part of a step, unless that loop
    // ended long ago; then they are counted from now.
    void restart();
    // A period of zero or less only lets pending events run.
    void pace(std::chrono::microseconds period);
    // Until `released` holds: what was drawn is shown, then the process
    // sleeps in the event loop with no timer of its own, so that only events
    // wake it. The steps after it are timed afresh, not caught up.
    void hold(const std::function<bool()>& released);

private:
    void sleepUntil(Clock::time_point wake);

    Hooks hooks_;
    Clock::time_point deadline_{};
    Clock::time_point nextRefresh_{};
    Clock::time_point lastEvents_{};
    bool presentNow_ = false;
    QTimer wake_;
};

}  // namespace zeltrav4
