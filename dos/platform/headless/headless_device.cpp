// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/headless/headless_device.h"

#include <stdexcept>
#include <string>

#include "platform/errors.h"

namespace zeltravdos {

// Runs scripted keys and a virtual clock in place of real waiting. Polls and beeps move the clock
// forward, while onPoll and onWait are the places where a script can call press. A press with
// empty text still counts as a key-down, so it ends waitForKeyPress but leaves pollKey nothing to
// return.
void HeadlessDevice::press(const KeyText& text) {
    ++keyDowns_;
    if (!text.empty()) queue_.push_back(text);
}

void HeadlessDevice::setClock(std::int64_t ticksAfterMidnight) {
    if (ticksAfterMidnight < 0 || ticksAfterMidnight >= ticksPerDay) {
        throw UsageError("headless clock: " + std::to_string(ticksAfterMidnight) + " ticks is not a time of day");
    }
    clock_ = ticksAfterMidnight;
}

KeyText HeadlessDevice::pollKey() {
    if (onPoll) onPoll();
    ++polls_;
    advance(ticksPerPoll);
    if (queue_.empty()) return {};
    KeyText key = std::move(queue_.front());
    queue_.pop_front();
    return key;
}

void HeadlessDevice::waitForKeyPress() {
    // Counts key-downs instead of looking at the queue, so keys queued earlier do not end the
    // wait.
    const std::int64_t before = keyDowns_;
    while (keyDowns_ == before) {
        if (!onWait) throw std::runtime_error("headless device: waiting for a key that no script will press");
        onWait();
    }
}

std::int32_t HeadlessDevice::hundredthsSinceMidnight() {
    // A hundredth is 120 ticks, rounded down: the day's last tick, 1036799999, gives 8639999.
    return static_cast<std::int32_t>(clock_ / (ticksPerSecond / 100));
}

void HeadlessDevice::playLimitTone() {
    ++beeps_;
    advance(ticksPerBeep);
}

}  // namespace zeltravdos
