// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The light-front animation of one cycle. With G = gammaLength and
// Gb = gammaBetaLength, the rays leave the emission event (-Gb, 0, -G), meet
// their mirrors at the ring events (ringX, ringY, ringT) and come back to the
// return event (Gb, 0, G), all in rest-frame coordinates (x, y, t).
#include <array>
#include <cmath>

#include "platform/numeric.h"
#include "scene/program.h"
#include "scene/scene_colours.h"
#include "scene/texts.h"

namespace zeltravdos {


void Program::drawCutCurve() {
    const double R = unitLength;
    const int last = roundToInteger(rayIndexMax);
    for (int i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto theta = stored(i * double(rayAngleStep) * pi / 180);
        ringX[k] = stored(std::cos(double(theta)) * R * gamma);
        ringY[k] = stored(std::sin(double(theta)) * R);
        ringT[k] = stored(double(ringX[k]) * beta);
        rayU[k] = stored(double(ringY[k]) * yU + ringX[k]);
        rayV[k] = stored(double(ringY[k]) * yV + (view3D ? ringT[k] : 0.0f));
        if (i >= 1) s_.drawLine(rayU[k - 1], rayV[k - 1], rayU[k], rayV[k], ringColour);
    }
}

void Program::drawCutPlane() {
    const double R = unitLength;
    const double Au = R * gamma, Av = view3D ? R * gamma * beta : 0.0;
    const double Bu = R * yU, Bv = R * yV;
    s_.drawLine(stored(Au - Bu), stored(Av - Bv), stored(Au + Bu), stored(Av + Bv), ringColour);
    s_.drawLineTo(stored(-Au + Bu), stored(-Av + Bv), ringEdgeColour);
    s_.drawLineTo(stored(-Au - Bu), stored(-Av - Bv), ringColour);
    s_.drawLineTo(stored(Au - Bu), stored(Av - Bv), ringColour);
}

void Program::printTimeRange() {
    s_.moveCursor(5, 1);
    if (!viewFromMoving) {
        s_.setTextColour(vga::white);
        const double range = double(gammaLength) / unitLength;
        s_.printFormatted(text(Text::timeRange), {-range, range}, true);
    } else {
        s_.setTextColour(vga::lightCyan);
        s_.printText(text(Text::timeRangeMoving), true);
    }
}

std::int64_t Program::framesInCycle() const {
    std::int64_t frames = 0;
    for (float t = -gammaLength; t <= timeEnd; t = stored(double(t) + timeStep)) ++frames;
    return frames;
}

void Program::runTimeLoop() {
    const double G = gammaLength;
    timeEnd = gammaLength;
    timeStep = stored(G / slowLite);
    time = -gammaLength;
    headRayU = rayU;
    headRayV = rayV;
    headCentreU = centreU;
    headCentreV = centreV;
    s_.cycleBegins(framesInCycle());
    while (time <= timeEnd) {
        s_.waitForNextFrame();
        drawFrame();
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
        time = stored(double(time) + timeStep);
    }
}

void Program::drawFrame() {
    const double G = gammaLength, Gb = gammaBetaLength;
    const int last = roundToInteger(rayIndexMax);
    const double t = time;
    const double outbound = (t + G) / G, returning = (G - t) / G;
    const int trace = roundToInteger(traceColour);
    for (int i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double xi = ringX[k], yi = ringY[k], ti = ringT[k];
        float x, y, h;
        // s: the share of the ray's way from the emission event to its mirror
        // (outbound) or from its mirror to the return event (returning).
        if (!viewFromMoving) {  // one rest-frame time for all rays
            if (ti > t) {
                const double s = (t + G) / (ti + G);
                x = stored(-Gb + s * (xi + Gb));
                y = stored(s * yi);
            } else {
                const double s = (G - t) / (G - ti);
                x = stored(Gb + s * (xi - Gb));
                y = stored(s * yi);
            }
            h = view3D ? time : 0.0f;
        } else if (t < 0) {  // one moving-frame time: every ray at the same share of its way
            x = stored(-Gb + outbound * (xi + Gb));
            y = stored(outbound * yi);
            h = view3D ? stored(-G + outbound * (ti + G)) : 0.0f;
        } else {
            x = stored(Gb + returning * (xi - Gb));
            y = stored(returning * yi);
            h = view3D ? stored(G + returning * (ti - G)) : 0.0f;
        }
        s_.plotPoint(rayU[k], rayV[k], trace);
        rayU[k] = stored(double(y) * yU + x);
        rayV[k] = stored(double(y) * yV + h);
        s_.plotPoint(rayU[k], rayV[k], frontColour);
    }

    // The clock's centre on its world line (3D) or its track along x (2D).
    s_.plotPoint(centreU, centreV, vga::black);
    centreU = stored(double(beta) * time);
    centreV = view3D ? time : 0.0f;
    const double inTime = view3D ? 1 : 0;  // the world line leaves the plane t = 0 in 3D only
    s_.drawLine(stored(-Gb), stored(-G * inTime), stored(Gb),
                stored(G * inTime), worldLineColour);
    s_.plotPoint(centreU, centreV);  // in the colour of the time-range label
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
