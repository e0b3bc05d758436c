// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "geometry/cycle_time.h"

#include <cmath>

namespace zeltrav4 {

std::vector<double> stepTimesAfter(double from, double G, double slowLite) {
    std::vector<double> times;
    if (!(G > 0) || !(slowLite > 0)) return times;
    for (double t = nextStepTime(from, G, slowLite); t <= G; t = nextStepTime(t, G, slowLite)) times.push_back(t);
    return times;
}

double shownTime(double time, double gamma, double L, bool fromMoving) { return time / (fromMoving ? gamma * L : L); }

double loopTime(double shown, double gamma, double L, bool fromMoving) { return shown * (fromMoving ? gamma * L : L); }

// The reflections' rest-frame times are beta*x for the mirrors' x from
// -gamma L to gamma L (the cut plane t = beta x); seen from the moving
// clock they are all at t' = 0.
CycleMarks cycleMarks(double beta, double gamma, bool fromMoving) {
    if (fromMoving) return {-1, 0, 0, 0, 1};
    const double spread = std::abs(beta) * gamma;
    return {-gamma, 0, -spread, spread, gamma};
}

long stepNearest(const std::vector<double>& times, double time) {
    long best = 0;
    double bestDistance = 0;
    for (std::size_t k = 0; k < times.size(); ++k) {
        const double distance = std::abs(times[k] - time);
        if (best == 0 || distance < bestDistance) {
            best = long(k) + 1;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace zeltrav4
