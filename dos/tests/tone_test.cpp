// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/tone.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zeltravdos {
namespace {

// Measures the samples themselves at two rates: their number, the constant amplitude, where the
// sound ends and how often the wave rises from negative to positive.
TEST(LimitTone, IsA1047HzSquareWaveFor7EighthsOfATwelfthSecond) {
    for (const int rate : {44100, 48000}) {
        const std::vector<std::int16_t> s = limitToneSamples(rate);
        // Adding 6 rounds to the nearest sample; 44100 gives 3675.
        ASSERT_EQ(s.size(), std::size_t((rate + 6) / 12)) << rate;
        std::size_t lastSounding = 0, rises = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (i > 0 && s[i - 1] < 0 && s[i] > 0) ++rises;
            if (s[i] != 0) {
                lastSounding = i;
                EXPECT_EQ(std::abs(s[i]), std::abs(s[0]));
            }
        }
        const double soundingSeconds = double(lastSounding + 1) / rate;
        EXPECT_NEAR(soundingSeconds, 7.0 / 96, 1.0 / rate) << rate;        // about 73 ms
        EXPECT_NEAR(double(s.size() - lastSounding - 1) / rate, 1.0 / 96, 2.0 / rate);  // about 10 ms
        // One rise more or less moves the result by 96/7, about 14 Hz, so 15 leaves room for
        // counting whole rises.
        EXPECT_NEAR(double(rises) / soundingSeconds, 1047, 15) << rate;
    }
}

}  // namespace
}  // namespace zeltravdos
