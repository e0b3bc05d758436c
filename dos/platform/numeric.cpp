// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/numeric.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/errors.h"

namespace zeltravdos {
namespace {

// Turns doubles into integers with a range check and takes remainders, reporting input without a
// valid result as a UsageError. The public rounding functions only choose the target type and the
// name shown in the message.
template <typename Int>
Int roundTo(double value, const char* name) {
    const double r = std::nearbyint(value);  // default rounding mode: halves to even
    // Negated so that NaN, which fails both comparisons, throws too. The rounded value is what is
    // tested: 32767.4 fits 16 bits, 32767.5 becomes 32768 and throws.
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw UsageError(std::string(name) + ": " + std::to_string(value) +
                         " does not fit the integer type");
    }
    return static_cast<Int>(r);
}

}  // namespace

std::int16_t roundToInteger(double value) { return roundTo<std::int16_t>(value, "roundToInteger"); }
std::int32_t roundToLong(double value) { return roundTo<std::int32_t>(value, "roundToLong"); }

std::int32_t truncatedMod(std::int32_t a, std::int32_t n) {
    if (n == 0) throw UsageError("truncatedMod: division by zero");
    if (n == -1) return 0;  // INT32_MIN % -1 overflows in C++
    return a % n;
}

}  // namespace zeltravdos
