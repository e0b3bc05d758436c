// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "geometry/two_clocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/light_clock.h"

namespace zeltrav4 {
namespace {
// A pulse this close to the base (in ticks) is back: 5 ticks at v/c 0.6 end
// at t = 10 even when gamma is 1.25 plus a rounding error.
constexpr double tickTolerance = 1e-9;
}  // namespace

ClockReading lightClockAt(double tau, double beta) {
    const double own = tau / lorentzFactor(beta);
    const double half = own / 2;
    const double ticks = std::floor(half + tickTolerance);
    const double phase = std::clamp(half - ticks, 0.0, 1.0);
    return {beta * tau, 1 - std::abs(1 - 2 * phase), static_cast<long>(ticks), own};
}

double restartPeriod(double beta, double track) {
    if (beta == 0 || !std::isfinite(track)) return std::numeric_limits<double>::infinity();
    return track / std::abs(beta);
}

TwoClocks twoClocksAt(double t, double beta, double track) {
    const double period = restartPeriod(beta, track);
    double runs = 0, tau = t;
    if (std::isfinite(period)) {
        runs = std::floor(t / period);
        tau = t - runs * period;
    }
    ClockReading moving = lightClockAt(tau, beta);
    if (beta < 0 && std::isfinite(track)) moving.x += track;
    return {tau, static_cast<long>(runs), lightClockAt(tau, 0), moving};
}

Followed followed(const ClockReading& moving, double beta, double strip) {
    const double ground = moving.x + (beta < 0 ? strip : 0);
    const double shown = std::clamp(ground, 0.0, strip);
    return {ground, shown, ground - shown};
}

}  // namespace zeltrav4
