// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "geometry/light_clock.h"

#include <cmath>

namespace zeltrav4 {

double lorentzFactor(double beta) { return 1 / std::sqrt(1 - beta * beta); }

ScreenPoint yProjection(double yMod, double yArgRad) { return {yMod * std::cos(yArgRad), yMod * std::sin(yArgRad)}; }

ScreenPoint project(const Event& e, ScreenPoint y, bool view3D) {
    return {e.x + y.u * e.y, (view3D ? e.t : 0.0) + y.v * e.y};
}

Event reflectionEvent(double thetaRad, double beta, double gamma, double L) {
    const double x = std::cos(thetaRad) * (gamma * L);
    return {x, std::sin(thetaRad) * L, x * beta};
}

Event frontDot(const Event& mirror, double t, double G, double Gb, bool fromMoving, bool view3D) {
    const double xi = mirror.x, yi = mirror.y, ti = mirror.t;
    if (!fromMoving) {  // every dot at the rest-frame time t
        // For |beta| < 1, |ti| stays below G, so neither divisor here reaches 0; at t = ti the
        // second formula gives the mirror itself.
        if (t < ti) return {-Gb + (xi + Gb) * (t + G) / (ti + G), (t + G) * yi / (ti + G), view3D ? t : 0.0};
        return {Gb + (xi - Gb) * (G - t) / (G - ti), (G - t) * yi / (G - ti), view3D ? t : 0.0};
    }
    if (t < 0) {  // every dot at the same share (t + G) / G of its way out
        // Both ways take G of loop time for every ray, so all dots reach their mirrors together at
        // t = 0, whatever their ti.
        return {-Gb + (xi + Gb) * (t + G) / G, (t + G) * yi / G, view3D ? -G + (ti + G) * (t + G) / G : 0.0};
    }
    return {Gb + (xi - Gb) * (G - t) / G, (G - t) * yi / G, view3D ? G + (ti - G) * (G - t) / G : 0.0};
}

LorentzFigures lorentzFigures(double beta, double gamma, double L) {
    const double g2 = gamma * gamma;
    // At beta = 0.6 and L = 1 the last point is (0.9375, 1.5625); its t' is 1.25, the same as that
    // of (0, 1).
    return {L / gamma, {gamma * L, beta * gamma * L}, {beta * gamma * L, gamma * L}, {beta * g2 * L, g2 * L}};
}

bool worldForWindow(double W, double H, double P, World& world) {
    // Written as a negated test so that NaN is refused too; `world` is then left untouched.
    if (!(W - P > 0)) return false;
    const float extra = static_cast<float>(640 * P / (W - P));  // kept in single precision
    // With W = 1280 and H = P = 640, half is 320 and extra 640, giving left -288, top 288, right
    // 928, bottom -288.
    const double half = std::abs(0.5 * 640 * H / (W - P));
    world = {-0.9 * 320, 0.9 * half, 0.9 * 320 + extra, -0.9 * half};
    return true;
}

}  // namespace zeltrav4
