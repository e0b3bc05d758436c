// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <vector>

namespace zeltrav4 {

// The time of one cycle of the light clock, free of any window.
//
// The time loop's `time` is a rest-frame time in world units: it runs from
// -G to G, G = gamma*L, from the emission to the light's return. The scene
// shows it in arm lengths L (c = 1): seen from the rest frame as
// t = time / L, from -gamma to gamma; seen from the moving clock, whose own
// time every dot shares there, as t' = time / (gamma L), from -1 to 1.

// The loop's next step: G / slowLite on, with slowLite as it is then.
inline double nextStepTime(double time, double G, double slowLite) { return time + G / slowLite; }

// The times of the steps a cycle draws after `from` at this play speed:
// each step's time, while it is at most G.
std::vector<double> stepTimesAfter(double from, double G, double slowLite);

// A loop time as the shown frame tells it, and back.
double shownTime(double time, double gamma, double L, bool fromMoving);
double loopTime(double shown, double gamma, double L, bool fromMoving);

// The moments to jump to, in the shown frame's time (units of L): the
// emission at the centre, that frame's time 0, the first and the last
// reflection on the ring of mirrors as that frame sees them (seen from the
// moving clock all at once, at its time 0) and the light back at the
// centre.
struct CycleMarks {
    double emission, zero, firstReflection, lastReflection, back;
};
CycleMarks cycleMarks(double beta, double gamma, bool fromMoving);

// Of the steps with these times (step k at times[k - 1]), the one nearest
// the loop time `time`; ties go to the earlier step. 0 when there are none.
long stepNearest(const std::vector<double>& times, double time);

}  // namespace zeltrav4
