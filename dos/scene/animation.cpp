// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The light-front animation of one cycle. With T = gammaLength and
// X = gammaBetaLength, the rays leave the emission event (-X, 0, -T), meet
// their mirrors at the ring events (ringX, ringY, ringT) and come back to the
// return event (X, 0, T), all in rest-frame coordinates (x, y, t).
#include <array>
#include <cmath>

#include "numeric.h"
#include "program.h"

namespace zeltravdos {

namespace {
constexpr int ringColour = 5;
constexpr int ringEdgeColour = 13;  // the cut plane's edge at y = +R
constexpr int frontColour = 14;
constexpr int worldLineColour = 3;
constexpr std::array<float, 4> traceColours{0, 8, 6, 8};  // by cycleCount
}  // namespace

void Program::drawCutCurve() {
    const double R = unitLength;
    const int last = roundToInteger(rayIndexMax);
    for (int i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto theta = static_cast<float>(i * double(rayAngleStep) * pi / 180);
        ringX[k] = static_cast<float>(std::cos(double(theta)) * R * gamma);
        ringY[k] = static_cast<float>(std::sin(double(theta)) * R);
        ringT[k] = static_cast<float>(double(ringX[k]) * beta);
        rayU[k] = static_cast<float>(double(ringY[k]) * yU + ringX[k]);
        rayV[k] = static_cast<float>(double(ringY[k]) * yV + (view3D ? ringT[k] : 0.0f));
        if (i >= 1) s_.drawLine(rayU[k - 1], rayV[k - 1], rayU[k], rayV[k], ringColour);
    }
}

void Program::drawCutPlane() {
    const double R = unitLength;
    const double Au = R * gamma, Av = view3D ? R * gamma * beta : 0.0;
    const double Bu = R * yU, Bv = R * yV;
    auto f = [](double v) { return static_cast<float>(v); };
    s_.drawLine(f(Au - Bu), f(Av - Bv), f(Au + Bu), f(Av + Bv), ringColour);
    s_.drawLineTo(f(-Au + Bu), f(-Av + Bv), ringEdgeColour);
    s_.drawLineTo(f(-Au - Bu), f(-Av - Bv), ringColour);
    s_.drawLineTo(f(Au - Bu), f(Av - Bv), ringColour);
}

void Program::printTimeRange() {
    s_.moveCursor(5, 1);
    if (!viewFromMoving) {
        s_.setTextColour(15);
        const double range = double(gammaLength) / unitLength;
        s_.printFormatted("t : +#.## tot +#.##", {-range, range}, true);
    } else {
        s_.setTextColour(11);
        s_.printText("t': -1.00 tot +1.00", true);
    }
}

void Program::runTimeLoop() {
    const double T = gammaLength, X = gammaBetaLength;
    const int last = roundToInteger(rayIndexMax);
    timeEnd = gammaLength;
    timeStep = static_cast<float>(T / slowLite);
    time = -gammaLength;
    while (time <= timeEnd) {
        s_.waitForNextFrame();
        const double t = time;
        const double outbound = (t + T) / T, returning = (T - t) / T;
        const int trace = roundToInteger(traceColour);
        for (int i = 0; i <= last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double xi = ringX[k], yi = ringY[k], ti = ringT[k];
            float x, y, h;
            // s: the share of the ray's way from the emission event to its mirror
            // (outbound) or from its mirror to the return event (returning).
            if (!viewFromMoving) {  // one rest-frame time for all rays
                if (ti > t) {
                    const double s = (t + T) / (ti + T);
                    x = static_cast<float>(-X + s * (xi + X));
                    y = static_cast<float>(s * yi);
                } else {
                    const double s = (T - t) / (T - ti);
                    x = static_cast<float>(X + s * (xi - X));
                    y = static_cast<float>(s * yi);
                }
                h = view3D ? time : 0.0f;
            } else if (t < 0) {  // one moving-frame time: every ray at the same share of its way
                x = static_cast<float>(-X + outbound * (xi + X));
                y = static_cast<float>(outbound * yi);
                h = view3D ? static_cast<float>(-T + outbound * (ti + T)) : 0.0f;
            } else {
                x = static_cast<float>(X + returning * (xi - X));
                y = static_cast<float>(returning * yi);
                h = view3D ? static_cast<float>(T + returning * (ti - T)) : 0.0f;
            }
            s_.plotPoint(rayU[k], rayV[k], trace);
            rayU[k] = static_cast<float>(double(y) * yU + x);
            rayV[k] = static_cast<float>(double(y) * yV + h);
            s_.plotPoint(rayU[k], rayV[k], frontColour);
        }

        // The clock's centre on its world line (3D) or its track along x (2D).
        s_.plotPoint(centreU, centreV, 0);
        centreU = static_cast<float>(double(beta) * time);
        centreV = view3D ? time : 0.0f;
        const double f = view3D ? 1 : 0;
        s_.drawLine(static_cast<float>(-X), static_cast<float>(-T * f), static_cast<float>(X),
                    static_cast<float>(T * f), worldLineColour);
        s_.plotPoint(centreU, centreV);  // in the colour of the time-range label

        key = s_.pollKey();
        if (!key.empty()) {
            handleKey();
            if (stepKey == key) {
                s_.waitForKeyPress();
            } else {
                stepKey.clear();
                return;
            }
        }
        time = static_cast<float>(double(time) + timeStep);
    }
}

void Program::chooseTraceColour() {
    if (!tracing) {
        traceColour = 0;
        return;
    }
    cycleCount = static_cast<float>(truncatedMod(roundToLong(cycleCount + 1), 4));
    traceColour = traceColours[static_cast<std::size_t>(roundToInteger(cycleCount))];
}

}  // namespace zeltravdos
