// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "geometry/events.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeltrav4 {

namespace {

// A time of the readout: shown with three decimals.
constexpr double sameTime = 0.0005;

}  // namespace

// At beta = 0.6 gamma is 1.25, so the emission (-0.75, 0, -1.25) gives x' = 0 and t' = 1.25 *
// (-1.25 + 0.45) = -1.
Event toMovingFrame(const Event& rest, double beta) {
    const double gamma = lorentzFactor(beta);
    return {gamma * (rest.x - beta * rest.t), rest.y, gamma * (rest.t - beta * rest.x)};
}

// The inverse is the same transform at the opposite speed, as gamma depends only on beta squared.
Event toRestFrame(const Event& moving, double beta) { return toMovingFrame(moving, -beta); }

std::vector<ShownEvent> shownEvents(const PictureView& view) {
    const double gamma = lorentzFactor(view.beta), G = gamma, Gb = view.beta * gamma;
    std::vector<ShownEvent> events{{EventKind::emission, -1, {-Gb, 0, -G}}, {EventKind::returnToCentre, -1, {Gb, 0, G}}};
    std::vector<Event> mirrors;
    for (int i = 0; i < view.rays; ++i) {
        // As the scenes work out the angle: pi * degrees / 180.
        mirrors.push_back(reflectionEvent(std::numbers::pi * (360.0 / view.rays * i) / 180, view.beta, gamma, 1));
        events.push_back({EventKind::reflection, i, mirrors.back()});
    }
    if (!view.view3D) {
        // frontDot holds only between emission and return; a time past either end puts the dots at
        // that end.
        const double t = std::clamp(view.time, -G, G);
        for (int i = 0; i < view.rays; ++i) {
            const Event& mirror = mirrors[std::size_t(i)];
            // The last argument stays true even in the space view, so the dot carries its
            // rest-frame time, not 0; project drops it there.
            events.push_back({EventKind::frontDot, i, frontDot(mirror, t, G, Gb, view.fromMoving, true)});
        }
    }
    return events;
}

std::optional<ShownEvent> pickEvent(const PictureView& view, ScreenPoint at, double reach) {
    std::optional<ShownEvent> nearest;
    double best = reach;
    for (const ShownEvent& e : shownEvents(view)) {
        const ScreenPoint p = project(e.rest, view.y, view.view3D);
        const double d = std::hypot(p.u - at.u, p.v - at.v);
        // The strict test leaves a tie with the earlier event; the second part admits an event
        // exactly at `reach`.
        if (d < best || (!nearest && d == best)) {
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

EventComparison compareEvents(const Event& first, const Event& second, double beta) {
    const Event a = toMovingFrame(first, beta), b = toMovingFrame(second, beta);
    EventComparison c;
    c.dt = second.t - first.t;
    c.dtMoving = b.t - a.t;
    // At beta = 0.6, events at one rest time but 1 apart in x differ by 0.75 in moving time, so
    // only this flag is set.
    c.sameRestTime = std::abs(c.dt) < sameTime;
    c.sameMovingTime = std::abs(c.dtMoving) < sameTime;
    return c;
}

}  // namespace zeltrav4
