// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The head of every cycle: the two status rows and the static scene. Points
// are world coordinates (u, v) of the screen plane; the figures lie in the
// plane y = 0 except the y axis.
#include <string>

#include "program.h"

namespace zeltravdos {

namespace {
const std::string yAxisMask = "y-as: ####\xF8 [Lt,Rt], ##.## [Up,Dn]";  // 0xF8: the degree sign
}  // namespace

void Program::marker(float x, float y, int colour) {
    s_.drawCircle(x, y, static_cast<float>(double(unitLength) / 50), colour);
}

void Program::printStatusRows() {
    s_.moveCursor(1, 1);
    s_.setTextColour(viewFromMoving ? 11 : 15);
    s_.printFormatted("standpunt: & [SPATIE]  ", {frameText[viewFromMoving]}, false);
    s_.setTextColour(11);
    s_.printFormatted("v/c: #.## [+,-]  ", {double(beta)}, false);
    s_.setTextColour(10);
    s_.printFormatted("view: & [0] ", {viewText[view3D ? 0 : 1]}, false);
    s_.setTextColour(7);
    s_.printFormatted("spoor: & [.]", {traceText[tracing]}, true);

    s_.moveCursor(28, 1);
    s_.setTextColour(1);
    s_.printFormatted("Lorentz: & [ENTER]  ", {lorentzText[showLorentz]}, false);
    s_.setTextColour(14);
    s_.printFormatted("SlowLite:##### [*,/]  ", {double(slowLite)}, false);
    s_.setTextColour(15);
    s_.printFormatted(yAxisMask, {double(yArgDeg), double(yMod)}, true);
}

void Program::drawStaticScene() {
    const double R = unitLength, W = windowScale;
    gammaLength = static_cast<float>(R * gamma);
    gammaBetaLength = static_cast<float>(double(gammaLength) * beta);
    const double G = gammaLength, Gb = gammaBetaLength;
    const double contracted = R / gamma;  // the moving unit as the rest frame measures it
    auto f = [](double v) { return static_cast<float>(v); };
    const float tick = f(0.05 * R);  // half length of a unit tick mark

    // Rest-frame axes; the ticks in the text colour (15 after the status rows).
    s_.drawLine(f(-2 * W), 0, f(2 * W), 0, 7);
    if (view3D) s_.drawLine(0, f(-W), 0, f(W), 7);
    s_.drawLine(f(-R), -tick, f(-R), tick);
    s_.drawLine(f(R), -tick, f(R), tick);
    if (view3D) {
        s_.drawLine(-tick, f(-R), tick, f(-R));
        s_.drawLine(-tick, f(R), tick, f(R));
    }

    // Moving frame: world lines of x' = -1 and x' = +1, and the x' axis.
    if (view3D) {
        s_.drawLine(f(-contracted - Gb), f(-G), f(-contracted + Gb), f(G), 8);
        s_.drawLine(f(contracted - Gb), f(-G), f(contracted + Gb), f(G), 8);
        s_.drawLine(f(-G), f(-Gb), f(G), f(Gb), 3);
    }

    // The y axis from y = -1 (grey) through the origin to y = +1 (white).
    s_.drawLine(f(-R * yU), f(-R * yV), 0, 0, 7);
    s_.drawLineTo(f(R * yU), f(R * yV), 15);

    // Lorentz deformations, later figures over earlier ones.
    if (view3D && showLorentz) {
        const double gamma2 = double(gamma) * gamma;
        const float dilatedX = f(R * gamma2 * beta), dilatedT = f(R * gamma2);
        marker(f(contracted), 0, 11);
        s_.drawLine(f(contracted), 0, f(R), 0, 11);
        marker(f(R), 0, 15);
        marker(f(R), f(R * beta), 15);
        s_.drawLine(f(R), f(R * beta), f(G), f(Gb), 15);
        marker(f(G), f(Gb), 11);
        s_.drawLine(f(R), 0, f(R), f(R * beta), 1);
        s_.drawLine(f(contracted), 0, f(G), f(Gb), 1);
        marker(0, f(G), 11);
        s_.drawLine(0, f(G), f(Gb), f(G), 1);
        marker(f(Gb), f(G), 11);
        marker(0, f(R), 15);
        s_.drawLine(0, f(R), dilatedX, dilatedT, 1);
        marker(dilatedX, dilatedT, 15);
        s_.drawLine(0, f(R), 0, f(G), 11);
        s_.drawLine(f(Gb), f(G), dilatedX, dilatedT, 15);
    }

    // Axis labels at fixed text cells.
    s_.moveCursor(16, 72);
    s_.setTextColour(7);
    s_.printText("x", true);
    s_.moveCursor(14, 72);
    s_.setTextColour(11);
    s_.printText("x'", true);
    if (view3D) {
        s_.moveCursor(5, 40);
        s_.setTextColour(7);
        s_.printText("t  ", false);
        s_.setTextColour(11);
        s_.printText("t'", true);
    }
    s_.moveCursor(25, 72);
    s_.setTextColour(15);
    s_.printText("y, y'", true);
}

}  // namespace zeltravdos
