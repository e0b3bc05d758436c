// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <chrono>
#include <functional>

namespace zeltrav4 {

// Holds a loop of drawing steps to a fixed period while the window's events
// keep being handled: after each step, pace() lets pending events run and
// then returns at the step's deadline, one period after the last one.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    // `interrupted` ends a wait early (the program ended, the picture is to be drawn anew).
    explicit StepPacer(std::function<bool()> interrupted) : interrupted_(std::move(interrupted)) {}

    // The next deadline is counted from now.
    void restart() { deadline_ = Clock::now(); }
    // A period of zero or less only lets pending events run.
    void pace(std::chrono::microseconds period);

private:
    std::function<bool()> interrupted_;
    Clock::time_point deadline_{};
};

}  // namespace zeltrav4
