// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/null_device.h"

namespace zeltravdos {

void NullDevice::showScreen(Canvas&) {}

KeyText NullDevice::pollKey() { return {}; }

void NullDevice::waitForKeyPress() {}

std::int32_t NullDevice::hundredthsSinceMidnight() { return 0; }

void NullDevice::playLimitTone() {}

void NullDevice::waitForNextFrame() {}

}  // namespace zeltravdos
