// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/step_pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

namespace zeltrav4 {

namespace {
// After a pause this long (a window being moved, say) the steps start afresh
// instead of rushing to catch up.
constexpr std::chrono::milliseconds resyncAfter{100};
constexpr std::chrono::microseconds refreshPeriod{16667};  // one refresh of a 60 Hz display
// Hidden, the steps are drawn in batches this far apart.
constexpr std::chrono::milliseconds hiddenPeriod{250};
// Steps drawn back to back still let events in this often.
constexpr std::chrono::milliseconds eventInterval{4};
}  // namespace

StepPacer::StepPacer(Hooks hooks) : hooks_(std::move(hooks)) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

void StepPacer::restart() {
    const Clock::time_point now = Clock::now();
    if (now - deadline_ > resyncAfter) deadline_ = now;
}

void StepPacer::pace(std::chrono::microseconds period) {
    Clock::time_point now = Clock::now();
    if (period.count() <= 0 || now - (deadline_ + period) > resyncAfter) {
        QCoreApplication::processEvents();
        lastEvents_ = now;
        deadline_ = now;
        return;
    }
    deadline_ += period;
    if (now >= deadline_) {  // behind: the next step at once
        if (now - lastEvents_ >= eventInterval) {
            QCoreApplication::processEvents();
            lastEvents_ = now;
        }
        return;
    }
    const bool hidden = hooks_.hidden && hooks_.hidden();
    if (now >= nextRefresh_ || presentNow_) {
        if (!hidden && hooks_.present) hooks_.present();
        presentNow_ = false;
        if (now >= nextRefresh_) nextRefresh_ = now + (hidden ? Clock::duration(hiddenPeriod) : refreshPeriod);
    }
    sleepUntil(std::max(deadline_, nextRefresh_));
}

void StepPacer::hold(const std::function<bool()>& released) {
    if (hooks_.present) hooks_.present();
    while (!released()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    restart();
}

// Events are handled as they come; an interruption ends the sleep.
void StepPacer::sleepUntil(Clock::time_point wake) {
    for (;;) {
        QCoreApplication::processEvents();
        const Clock::time_point now = Clock::now();
        lastEvents_ = now;
        if (hooks_.interrupted && hooks_.interrupted()) {
            presentNow_ = true;
            break;
        }
        if (now >= wake) break;
        // Whole milliseconds, rounded up: the timer never ends the sleep early.
        wake_.start(int(std::chrono::ceil<std::chrono::milliseconds>(wake - now).count()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    wake_.stop();
}

}  // namespace zeltrav4
