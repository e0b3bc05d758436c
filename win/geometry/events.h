// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <optional>
#include <vector>

#include "geometry/light_clock.h"

namespace zeltrav4 {

// The events a picture of the light clock shows, the one nearest a point of
// it, and the same events in the moving frame. Scene units: the arm length
// L = 1 and c = 1. Rest-frame events (x, y, t) as in light_clock.h; the
// moving frame (x', y', t') has the clock's centre at x' = 0, its
// reflections at t' = 0, the emission at t' = -1 and the return at t' = +1.

// The Lorentz transform along x at v/c = beta: x' = gamma (x - beta t),
// t' = gamma (t - beta x), y' = y; and back.
Event toMovingFrame(const Event& rest, double beta);
Event toRestFrame(const Event& moving, double beta);

enum class EventKind { emission, returnToCentre, reflection, frontDot };

// An event of the picture: its kind, its ray (0 .. rays - 1 for a
// reflection or a dot of the front, at ray * 360 / rays degrees; -1 for
// the centre's two) and where it is in the rest frame.
struct ShownEvent {
    EventKind kind;
    int ray;
    Event rest;
};

// What the picture shows: v/c, the projected unit y vector, the view and
// standpoint, and the time loop's value (in L) of the moment drawn, which
// places the dots of the front: the rest frame's time seen from the rest
// frame; seen from the moving frame, gamma times its time t'.
struct PictureView {
    double beta = 0;
    ScreenPoint y{0, 0};
    bool view3D = true;
    bool fromMoving = false;
    double time = 0;
    int rays = 36;
};

// In the order a tie is settled in: the emission, the return, the
// reflections by ray and, in the space view only, the dots of the front.
std::vector<ShownEvent> shownEvents(const PictureView& view);

// The shown event nearest to `at` (screen plane, in L), if one lies within
// `reach`; of events equally near, the first of shownEvents.
std::optional<ShownEvent> pickEvent(const PictureView& view, ScreenPoint at, double reach);

// Two events compared in both frames: the differences of the second less
// the first, and whether each frame has them at one time as the readout
// shows it (3 decimals: less than half a thousandth apart).
struct EventComparison {
    double dt = 0, dtMoving = 0;
    bool sameRestTime = false, sameMovingTime = false;
};
EventComparison compareEvents(const Event& first, const Event& second, double beta);

}  // namespace zeltrav4
