// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

namespace zeltrav4 {

// Two light clocks of the same arm seen from the rest frame: one at rest,
// one moving along x at v/c = beta. Free of any window. Lengths are in arm
// lengths L, times in the arm's light time L/c; a tick is one round trip of
// the pulse from the clock's base to its mirror and back: 2 for the clock
// at rest, 2 gamma for the moving one as the rest frame times it.

// A light clock at run time tau (rest frame) since both clocks started.
struct ClockReading {
    double x;         // the clock's place on its track, arm lengths
    double height;    // the pulse's height over the base, 0 to 1
    long ticks;       // round trips completed
    double ownTime;   // the clock's own time: tau / gamma
};

// The clock moving at beta, started at x = 0. In the rest frame its pulse
// keeps above the base, so the pulse is at (x, height).
ClockReading lightClockAt(double tau, double beta);

// The rest frame's run time after which the moving clock has crossed a
// track `track` arm lengths long and both start again; infinite at rest.
double restartPeriod(double beta, double track);

// Both clocks at rest-frame time t: the run time since their last restart,
// which set both to zero together, and the two readings. The moving clock
// starts at the track's left end (x = 0) for beta >= 0, at its right end
// (x = track) for beta < 0; on an endless track at 0.
struct TwoClocks {
    double runTime;
    long runs;  // restarts so far
    ClockReading rest, moving;
};
TwoClocks twoClocksAt(double t, double beta, double track);

// A picture that follows the moving clock: the clocks run on without a
// restart (an endless track), the moving one along a strip `strip` arm
// lengths long from its left end (beta >= 0) or its right end, and once
// at the strip's other end it stays there while the ground runs on under
// it. In arm lengths: its place on the ground, from the strip's left end as
// the run began; where the strip shows it; and the ground's shift, what
// the strip has run on.
struct Followed {
    double ground, shown, scroll;
};
Followed followed(const ClockReading& moving, double beta, double strip);

}  // namespace zeltrav4
