// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"

namespace zeltravdos {
namespace {

// Checks rounding to the 16-bit and 32-bit integer ranges and a remainder that follows the
// dividend's sign. Halves go to the even neighbour, so 2.5 gives 2, where a format mask prints 3.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49999997, 0}, {0.50000006, 1}, {36.0, 36}, {-357.4, -357}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundToInteger(c.value), c.expected) << c.value;
        EXPECT_EQ(roundToLong(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(roundToLong(100000.5), 100000);
    EXPECT_EQ(roundToLong(-2147483648.0), -2147483647 - 1);
}

TEST(Rounding, ValuesOutsideTheIntegerTypeStopTheProgram) {
    // The range applies after rounding: this half goes to the even 32768, one too high, while
    // -32768.5 above rounds to -32768 and passes.
    EXPECT_THROW(roundToInteger(32767.5), UsageError);
    EXPECT_THROW(roundToInteger(-32769.0), UsageError);
    EXPECT_THROW(roundToLong(2147483647.5), UsageError);
    EXPECT_THROW(roundToInteger(std::nan("")), UsageError);
}

TEST(TruncatedMod, KeepsTheSignOfTheDividend) {
    const struct {
        int a, n, expected;
    } cases[] = {
        {-363, 360, -3}, {-360, 360, 0}, {-63, 360, -63}, {360, 360, 0}, {363, 360, 3},
        {0, 360, 0}, {-357, 360, -357}, {7, -3, 1}, {-7, -3, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(truncatedMod(c.a, c.n), c.expected) << c.a << " mod " << c.n;
    // The quotient 2147483648 does not fit an int, so the built-in % is undefined here although
    // the remainder is 0.
    EXPECT_EQ(truncatedMod(-2147483647 - 1, -1), 0);
    EXPECT_THROW(truncatedMod(5, 0), UsageError);
}

}  // namespace
}  // namespace zeltravdos
