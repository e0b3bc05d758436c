// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

namespace zeltrav4 {

// The light clock's geometry, free of any window. Rest-frame coordinates
// (x, y, t) with c = 1; L is the arm length, G = gamma*L and Gb = beta*G
// put the emission event at (-Gb, 0, -G) and the return event at (Gb, 0, G).

struct Event {
    double x, y, t;
};

// The screen plane (u, v) of the drawing surface, v upwards.
struct ScreenPoint {
    double u, v;
};

// gamma of v/c = beta, |beta| < 1.
double lorentzFactor(double beta);

// The projected unit y vector (yU, yV) of an axis of length yMod at yArgRad radians.
ScreenPoint yProjection(double yMod, double yArgRad);

// Where a scene point lands: u = x + yU*y, v = t + yV*y (space-time view)
// or v = yV*y (space view).
ScreenPoint project(const Event& e, ScreenPoint y, bool view3D);

// The reflection event of the ray at thetaRad: on the ring of mirrors,
// moved with the clock, in the cut plane t = beta*x.
Event reflectionEvent(double thetaRad, double beta, double gamma, double L);

// Where the dot of the ray reflected at `mirror` is at time t, for
// -G <= t <= G: at rest-frame time t (fromMoving false), or, seen from the
// moving frame, every ray at the same share of its way. The event's t is 0
// in the space view.
Event frontDot(const Event& mirror, double t, double G, double Gb, bool fromMoving, bool view3D);

// The figures of length contraction and time dilation for a unit L, as
// points (x, t) of the plane y = 0.
struct LorentzFigures {
    double contracted;         // L/gamma: the moving unit of length as the rest frame measures it
    ScreenPoint movingUnitX;   // (gamma L, beta gamma L): x' = L at t' = 0
    ScreenPoint movingUnitT;   // (beta gamma L, gamma L): t' = L at x' = 0
    ScreenPoint dilatedEnd;    // (beta gamma^2 L, gamma^2 L): on the t' axis, simultaneous in the moving frame with t = L
};
LorentzFigures lorentzFigures(double beta, double gamma, double L);

// The world window for an inner area of W by H twips with a panel P twips
// wide: left, top, right, bottom; false when W - P leaves no room.
struct World {
    double left, top, right, bottom;
};
bool worldForWindow(double W, double H, double P, World& world);

}  // namespace zeltrav4
