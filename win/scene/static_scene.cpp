// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The static part of every cycle's picture, in world coordinates (u, v).
#include <QLabel>

#include "platform/colours.h"
#include "scene/form2.h"

namespace zeltrav4 {

// Lays out the unchanging lines and labels of the space-time picture, with the Lorentz
// construction's points taken from lorentzFigures instead of being worked out at each line. The
// scaled lengths are kept in Form2's members, while the figures live only for the call. Labels are
// moved, shown or hidden first, through surface->toWidget, and the lines follow; the flat view
// keeps just the x and y directions.
void Form2::placeLabel(QLabel* label, double u, double v) { label->move(surface->toWidget(u, v)); }

void Form2::drawStaticScene() {
    const double L = unitLength, A = axisUnit;
    gammaLength = gamma * L;
    gammaBetaLength = beta * gammaLength;
    const double G = gammaLength, Gb = gammaBetaLength;
    // Fetched before the view is tested, since the paths of the clock's ends need contracted even
    // when showLorentz is off.
    const LorentzFigures figures = lorentzFigures(beta, gamma, L);
    const double contracted = figures.contracted;
    DrawingSurface& s = *surface;

    placeLabel(x_as, 1.8 * L, -0.01 * L);
    placeLabel(x_mov_as, 1.15 * G, Gb - 0.01 * L);
    placeLabel(t_as, 0, 1.25 * L);
    placeLabel(t_mov_as, Gb, 1.15 * G);
    placeLabel(y_as, 2 * yU * L, 2 * yV * L);
    if (!view3D) {
        t_as->hide();
        t_mov_as->hide();
        // Replaces the position set above: with L = 100, beta = 0.6 and gamma = 1.25 the label
        // moves from v = 74 down to v = -1, beside the untilted axis.
        placeLabel(x_mov_as, 1.15 * G, -0.01 * L);
    } else {
        // The labels outlive a call, so a switch back from the flat view has to undo the earlier
        // hide().
        t_as->show();
        t_mov_as->show();
    }

    s.drawLine(-2 * A, 0, 2 * A, 0, paletteColour(Palette::lightGrey));
    if (view3D) s.drawLine(0, -A, 0, A, paletteColour(Palette::lightGrey));
    s.drawLine(-L, -0.05 * L, -L, 0.05 * L, brightWhite);
    s.drawLine(L, -0.05 * L, L, 0.05 * L, brightWhite);
    if (view3D) {
        s.drawLine(-0.05 * L, -L, 0.05 * L, -L, brightWhite);
        s.drawLine(-0.05 * L, L, 0.05 * L, L, brightWhite);
    }

    // The moving frame: paths of the clock's rear and front ends, and the x' axis.
    if (view3D) {
        // Each path leans by Gb over a height of G, which is beta per unit of v, and passes
        // through -contracted or +contracted at v = 0.
        s.drawLine(-contracted - Gb, -G, -contracted + Gb, G, paletteColour(Palette::cyan));
        s.drawLine(contracted - Gb, -G, contracted + Gb, G, paletteColour(Palette::cyan));
        s.drawLine(-G, -Gb, G, Gb, paletteColour(Palette::cyan));
    }

    s.drawLine(-L * yU, -L * yV, 0, 0, paletteColour(Palette::lightGrey));
    // Has no start point of its own: it goes on from (0, 0), the end of the preceding drawLine,
    // which makes the positive half of the y axis bright.
    s.drawLineTo(L * yU, L * yV, brightWhite);

    if (view3D && showLorentz) {
        const double r = L / 50;
        // The radius scales with L, so the circles keep their proportion to the figure at any
        // unitLength.
        const ScreenPoint x1 = figures.movingUnitX, t1 = figures.movingUnitT, dilated = figures.dilatedEnd;
        s.drawCircle(contracted, 0, r, brightCyan);
        s.drawLine(contracted, 0, L, 0, brightCyan);
        s.drawCircle(L, 0, r, brightCyan);
        s.drawCircle(L, beta * L, r, brightWhite);
        // (L, beta * L) is the point of the x' axis straight above (L, 0), as that axis rises by
        // beta per unit of u.
        s.drawLine(L, beta * L, x1.u, x1.v, brightWhite);
        s.drawCircle(x1.u, x1.v, r, brightCyan);
        s.drawLine(L, 0, L, beta * L, brightBlue);
        s.drawLine(contracted, 0, x1.u, x1.v, brightBlue);
        s.drawCircle(0, t1.v, r, brightCyan);
        // Level line at height t1.v, linking the point t1 with its reading on the vertical axis.
        s.drawLine(0, t1.v, t1.u, t1.v, brightBlue);
        s.drawCircle(t1.u, t1.v, r, brightCyan);
        s.drawCircle(0, L, r, brightWhite);
        s.drawLine(0, L, dilated.u, dilated.v, brightBlue);
        s.drawCircle(dilated.u, dilated.v, r, brightWhite);
        s.drawLine(0, L, 0, t1.v, brightCyan);
        s.drawLine(t1.u, t1.v, dilated.u, dilated.v, brightWhite);
    }
}

}  // namespace zeltrav4
