// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/key_text.h"
#include "platform/scene_report.h"

namespace zeltravdos {

// The machine under the service layer: something that shows the canvas,
// hands out queued keys, tells the time of day and sounds the beep.
// Chosen once, in each program's main: the SDL window, the headless device
// of scripted runs or the browser's page.
class Device {
public:
    virtual ~Device() = default;

    // From now on the device shows this canvas (it outlives the device's use of it).
    virtual void showScreen(Canvas& canvas) = 0;
    // The next queued key text, or empty at once.
    virtual KeyText pollKey() = 0;
    // Returns at the first key-down after the call (modifiers too); leaves the queue as it is.
    virtual void waitForKeyPress() = 0;
    // Time of day in hundredths of a second, 0 to 8639999.
    virtual std::int32_t hundredthsSinceMidnight() = 0;
    // The limit beep; returns when it has been played.
    virtual void playLimitTone() = 0;
    // Holds the animation to its frame period; returns at once on a device without one.
    virtual void waitForNextFrame() = 0;
    // A pause in a loop that polls for keys until the clock shows `timeOfDay`
    // (hundredths since midnight): returns at the next key-down or once that
    // time has come, and when it has come already, by the clock's next
    // hundredth. A device with a clock of its own (headless) returns at once.
    virtual void idleUntil([[maybe_unused]] std::int32_t timeOfDay) {}
    // A cycle of the animation begins: its first frame is the next one, and
    // it runs for `frames` frames unless a key ends it early.
    virtual void cycleBegins([[maybe_unused]] std::int64_t frames) {}
    // The settings and colours of the cycle about to begin; a device that
    // shows only the screen ignores them.
    virtual void sceneReported([[maybe_unused]] const SceneReport& report) {}
};

}  // namespace zeltravdos
