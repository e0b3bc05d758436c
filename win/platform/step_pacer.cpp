// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "step_pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <thread>

namespace zeltrav4 {

namespace {
// After a pause this long (a window being moved, say) the steps start afresh
// instead of rushing to catch up.
constexpr std::chrono::milliseconds resyncAfter{100};
}  // namespace

void StepPacer::pace(std::chrono::microseconds period) {
    QCoreApplication::processEvents();
    if (period.count() <= 0) return;
    deadline_ += period;
    Clock::time_point now = Clock::now();
    if (now - deadline_ > resyncAfter) {
        deadline_ = now;
        return;
    }
    // Whole milliseconds in a nested event loop, the rest asleep.
    while (!interrupted_() && deadline_ - now > std::chrono::milliseconds(1)) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - now) -
                          std::chrono::milliseconds(1);
        QEventLoop loop;
        QTimer::singleShot(int(std::max<long long>(wait.count(), 1)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        now = Clock::now();
    }
    if (!interrupted_() && now < deadline_) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_until(deadline_);
    }
}

}  // namespace zeltrav4
