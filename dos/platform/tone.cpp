// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/tone.h"

#include <cmath>

namespace zeltravdos {

std::vector<std::int16_t> limitToneSamples(int sampleRate) {
    constexpr std::int16_t amplitude = 6000;  // about a fifth of full scale
    const auto total = static_cast<std::size_t>(std::lround(sampleRate / 12.0));
    const std::size_t sounding = total * 7 / 8;
    std::vector<std::int16_t> samples(total, 0);
    double phase = 0;  // in periods
    for (std::size_t i = 0; i < sounding; ++i) {
        samples[i] = phase < 0.5 ? amplitude : static_cast<std::int16_t>(-amplitude);
        phase += limitToneFrequency / sampleRate;
        if (phase >= 1) phase -= 1;
    }
    return samples;
}

}  // namespace zeltravdos
