// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/cycle_time.h"

#include <cmath>

#include "platform/numeric.h"

namespace zeltravdos {

// Computes the frame times of a cycle with the same rounding as the time loop, converts them to
// and from the shown time, and finds the frame nearest to a given time.
float cycleGammaLength(float unitLength, float gamma) { return stored(double(unitLength) * gamma); }

float cycleTimeStep(float gammaLength, float slowLite) { return stored(double(gammaLength) / slowLite); }

std::vector<float> frameTimes(float gammaLength, float timeStep) {
    std::vector<float> times;
    // A zero or negative step, or NaN, gives an empty list; with a zero step the loop below would
    // never end.
    if (!(timeStep > 0)) return times;
    for (float t = -gammaLength; t <= gammaLength; t = stored(double(t) + timeStep)) times.push_back(t);
    return times;
}

double shownTime(float time, float unitLength, float gammaLength, bool fromMoving) {
    return double(time) / (fromMoving ? gammaLength : unitLength);
}

double loopTime(double shown, float unitLength, float gammaLength, bool fromMoving) {
    return shown * (fromMoving ? gammaLength : unitLength);
}

std::int64_t frameNearest(const std::vector<float>& times, double time) {
    // An empty list also gives 0, so check that there are frames before using the result as an
    // index.
    std::int64_t best = 0;
    for (std::size_t k = 1; k < times.size(); ++k) {
        if (std::abs(times[k] - time) < std::abs(times[std::size_t(best)] - time)) best = std::int64_t(k);
    }
    return best;
}

}  // namespace zeltravdos
