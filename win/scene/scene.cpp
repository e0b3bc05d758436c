// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The static part of every cycle's picture, in world coordinates (u, v).
#include <QLabel>

#include "colours.h"
#include "form2.h"

namespace zeltrav4 {

// Draws the fixed axes, unit marks and moving-frame lines on the surface and moves the text labels
// to match, all sized from unitLength, axisUnit, beta and gamma. drawStaticScene first stores the
// scaled lengths in members, then places the labels through placeLabel, which converts world
// coordinates to widget ones, then draws. view3D decides whether the time direction appears; the
// Lorentz construction also needs showLorentz.
void Form2::placeLabel(QLabel* label, double u, double v) { label->move(surface->toWidget(u, v)); }

void Form2::drawStaticScene() {
    const double L = unitLength, A = axisUnit;
    // Set in the flat view too, and before gammaBetaLength, which is derived from it: with L =
    // 100, beta = 0.6 and gamma = 1.25 they become 125 and 75.
    gammaLength = gamma * L;
    gammaBetaLength = beta * gammaLength;
    const double T = gammaLength, B = gammaBetaLength;
    DrawingSurface& s = *surface;

    placeLabel(x_as, 1.8 * L, -0.01 * L);
    placeLabel(x_mov_as, 1.15 * T, B - 0.01 * L);
    placeLabel(t_as, 0, 1.25 * L);
    placeLabel(t_mov_as, B, 1.15 * T);
    placeLabel(y_as, 2 * yU * L, 2 * yV * L);
    if (!view3D) {
        t_as->hide();
        t_mov_as->hide();
        // Without a time direction the x' axis is not tilted, so the label loses its rise B and
        // sits level with the x label.
        placeLabel(x_mov_as, 1.15 * T, -0.01 * L);
    } else {
        t_as->show();
        t_mov_as->show();
    }

    s.drawLine(-2 * A, 0, 2 * A, 0, paletteColour(7));
    if (view3D) s.drawLine(0, -A, 0, A, paletteColour(7));
    s.drawLine(-L, -0.05 * L, -L, 0.05 * L, brightWhite);
    s.drawLine(L, -0.05 * L, L, 0.05 * L, brightWhite);
    if (view3D) {
        s.drawLine(-0.05 * L, -L, 0.05 * L, -L, brightWhite);
        s.drawLine(-0.05 * L, L, 0.05 * L, L, brightWhite);
    }

    // The moving frame: paths of the clock's rear and front ends, and the x' axis.
    if (view3D) {
        // Both paths run parallel to t', shifted by L / gamma: with the numbers above the rear one
        // goes from (-155, -125) to (-5, 125), crossing v = 0 at -80.
        s.drawLine(-L / gamma - B, -T, -L / gamma + B, T, paletteColour(3));
        s.drawLine(L / gamma - B, -T, L / gamma + B, T, paletteColour(3));
        s.drawLine(-T, -B, T, B, paletteColour(3));
    }

    s.drawLine(-L * yU, -L * yV, 0, 0, paletteColour(7));
    // Continues from the origin, where the line before ended, so nothing may be drawn between the
    // two.
    s.drawLineTo(L * yU, L * yV, brightWhite);

    if (view3D && showLorentz) {
        const double r = L / 50, g2 = gamma * gamma;
        s.drawCircle(L / gamma, 0, r, brightCyan);
        s.drawLine(L / gamma, 0, L, 0, brightCyan);
        s.drawCircle(L, 0, r, brightCyan);
        s.drawCircle(L, beta * L, r, brightWhite);
        s.drawLine(L, beta * L, gamma * L, beta * gamma * L, brightWhite);
        s.drawCircle(gamma * L, beta * gamma * L, r, brightCyan);
        s.drawLine(L, 0, L, beta * L, brightBlue);
        s.drawLine(L / gamma, 0, gamma * L, beta * gamma * L, brightBlue);
        s.drawCircle(0, gamma * L, r, brightCyan);
        s.drawLine(0, gamma * L, beta * gamma * L, gamma * L, brightBlue);
        s.drawCircle(beta * gamma * L, gamma * L, r, brightCyan);
        s.drawCircle(0, L, r, brightWhite);
        // Runs parallel to the x' axis from (0, L) until it meets t': for L = 100 and beta = 0.6
        // it ends at (93.75, 156.25), a rise of 56.25 over 93.75.
        s.drawLine(0, L, beta * g2 * L, g2 * L, brightBlue);
        s.drawCircle(beta * g2 * L, g2 * L, r, brightWhite);
        s.drawLine(0, L, 0, gamma * L, brightCyan);
        s.drawLine(beta * gamma * L, gamma * L, beta * g2 * L, g2 * L, brightWhite);
    }
}

}  // namespace zeltrav4
