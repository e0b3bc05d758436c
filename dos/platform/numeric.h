// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

namespace zeltravdos {

// A value as the program stores it: rounded to single precision.
inline float stored(double value) { return static_cast<float>(value); }

// Nearest integer, halves to the even neighbour; a value outside the
// target type is a UsageError.
std::int16_t roundToInteger(double value);
std::int32_t roundToLong(double value);

// Remainder with the sign of a (truncating division): -363 mod 360 is -3.
std::int32_t truncatedMod(std::int32_t a, std::int32_t n);

}  // namespace zeltravdos
