// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The head of every cycle: the two status rows and the static scene. Points
// are world coordinates (u, v) of the screen plane; the figures lie in the
// plane y = 0 except the y axis.
#include "platform/numeric.h"
#include "scene/program.h"
#include "scene/texts.h"

namespace zeltravdos {

void Program::marker(float x, float y, int colour) {
    s_.drawCircle(x, y, stored(double(unitLength) / 50), colour);
}

void Program::printStatusRows() {
    takeStatusTexts();  // on the page the language may change while the program runs
    s_.moveCursor(1, 1);
    s_.setTextColour(viewFromMoving ? vga::lightCyan : vga::white);
    s_.printFormatted(text(Text::statusFrame), {frameText[viewFromMoving]}, false);
    s_.setTextColour(vga::lightCyan);
    s_.printFormatted(text(Text::statusSpeed), {double(beta)}, false);
    s_.setTextColour(vga::lightGreen);
    s_.printFormatted(text(Text::statusView), {viewText[view3D ? 0 : 1]}, false);
    s_.setTextColour(vga::lightGrey);
    s_.printFormatted(text(Text::statusTrace), {traceText[tracing]}, true);

    s_.moveCursor(28, 1);
    s_.setTextColour(vga::blue);
    s_.printFormatted(text(Text::statusLorentz), {lorentzText[showLorentz]}, false);
    s_.setTextColour(vga::yellow);
    s_.printFormatted(text(Text::statusSlowLite), {double(slowLite)}, false);
    s_.setTextColour(vga::white);
    s_.printFormatted(text(Text::statusYAxis), {double(yArgDeg), double(yMod)}, true);
}

void Program::drawStaticScene() {
    const double R = unitLength, W = windowScale;
    gammaLength = stored(R * gamma);
    gammaBetaLength = stored(double(gammaLength) * beta);
    const double G = gammaLength, Gb = gammaBetaLength;
    const double contracted = R / gamma;  // the moving unit as the rest frame measures it
    const float tick = stored(0.05 * R);  // half length of a unit tick mark

    // Rest-frame axes; the ticks in the text colour (15 after the status rows).
    s_.drawLine(stored(-2 * W), 0, stored(2 * W), 0, vga::lightGrey);
    if (view3D) s_.drawLine(0, stored(-W), 0, stored(W), vga::lightGrey);
    s_.drawLine(stored(-R), -tick, stored(-R), tick);
    s_.drawLine(stored(R), -tick, stored(R), tick);
    if (view3D) {
        s_.drawLine(-tick, stored(-R), tick, stored(-R));
        s_.drawLine(-tick, stored(R), tick, stored(R));
    }

    // Moving frame: world lines of x' = -1 and x' = +1, and the x' axis.
    if (view3D) {
        s_.drawLine(stored(-contracted - Gb), stored(-G), stored(-contracted + Gb), stored(G), vga::darkGrey);
        s_.drawLine(stored(contracted - Gb), stored(-G), stored(contracted + Gb), stored(G), vga::darkGrey);
        s_.drawLine(stored(-G), stored(-Gb), stored(G), stored(Gb), vga::cyan);
    }

    // The y axis from y = -1 (grey) through the origin to y = +1 (white).
    s_.drawLine(stored(-R * yU), stored(-R * yV), 0, 0, vga::lightGrey);
    s_.drawLineTo(stored(R * yU), stored(R * yV), vga::white);

    // Lorentz deformations, later figures over earlier ones.
    if (view3D && showLorentz) {
        const double gamma2 = double(gamma) * gamma;
        const float dilatedX = stored(R * gamma2 * beta), dilatedT = stored(R * gamma2);
        marker(stored(contracted), 0, vga::lightCyan);
        s_.drawLine(stored(contracted), 0, stored(R), 0, vga::lightCyan);
        marker(stored(R), 0, vga::white);
        marker(stored(R), stored(R * beta), vga::white);
        s_.drawLine(stored(R), stored(R * beta), stored(G), stored(Gb), vga::white);
        marker(stored(G), stored(Gb), vga::lightCyan);
        s_.drawLine(stored(R), 0, stored(R), stored(R * beta), vga::blue);
        s_.drawLine(stored(contracted), 0, stored(G), stored(Gb), vga::blue);
        marker(0, stored(G), vga::lightCyan);
        s_.drawLine(0, stored(G), stored(Gb), stored(G), vga::blue);
        marker(stored(Gb), stored(G), vga::lightCyan);
        marker(0, stored(R), vga::white);
        s_.drawLine(0, stored(R), dilatedX, dilatedT, vga::blue);
        marker(dilatedX, dilatedT, vga::white);
        s_.drawLine(0, stored(R), 0, stored(G), vga::lightCyan);
        s_.drawLine(stored(Gb), stored(G), dilatedX, dilatedT, vga::white);
    }

    // Axis labels at fixed text cells.
    s_.moveCursor(16, 72);
    s_.setTextColour(vga::lightGrey);
    s_.printText("x", true);
    s_.moveCursor(14, 72);
    s_.setTextColour(vga::lightCyan);
    s_.printText("x'", true);
    if (view3D) {
        s_.moveCursor(5, 40);
        s_.setTextColour(vga::lightGrey);
        s_.printText("t  ", false);
        s_.setTextColour(vga::lightCyan);
        s_.printText("t'", true);
    }
    s_.moveCursor(25, 72);
    s_.setTextColour(vga::white);
    s_.printText("y, y'", true);
}

}  // namespace zeltravdos
