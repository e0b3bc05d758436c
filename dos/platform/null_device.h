// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

#include "platform/device.h"

namespace zeltravdos {

// A device that shows nothing, has no keys, keeps no time and never waits:
// under a program that is driven from outside, its handler called directly
// (the start settings learn their allowed values so, pressing keys on a
// scratch program).
class NullDevice final : public Device {
public:
    void showScreen(Canvas& canvas) override;
    KeyText pollKey() override;
    void waitForKeyPress() override;
    std::int32_t hundredthsSinceMidnight() override;
    void playLimitTone() override;
    void waitForNextFrame() override;
};

}  // namespace zeltravdos
