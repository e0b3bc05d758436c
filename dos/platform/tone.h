// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace zeltravdos {

// The limit beep: a C of 1047 Hz, note length 1/24 at 120 quarter notes a
// minute, so 1/12 s in all: a square wave for 7/8 of it, then silence.
inline constexpr double limitToneFrequency = 1047;
inline constexpr auto limitToneLength = std::chrono::microseconds(83333);

// The beep as signed 16-bit mono samples at the given rate.
std::vector<std::int16_t> limitToneSamples(int sampleRate);

}  // namespace zeltravdos
