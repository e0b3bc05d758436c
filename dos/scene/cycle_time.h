// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#include <vector>

namespace zeltravdos {

// The time of one cycle. The time loop's `time` is a rest-frame time in
// world units, single precision: frame 0 at -gammaLength (the emission),
// each next frame timeStep = gammaLength / slowLite on, while at most
// gammaLength. The scene shows it in arm lengths: seen from the rest frame
// t = time / unitLength (-gamma to gamma); from the moving frame, whose own
// time every ray shares there, t' = time / gammaLength (-1 to 1).

// The gammaLength and timeStep a cycle computes for these settings.
float cycleGammaLength(float unitLength, float gamma);
float cycleTimeStep(float gammaLength, float slowLite);

// The times of a cycle's frames, frame k at [k], as the loop adds them.
std::vector<float> frameTimes(float gammaLength, float timeStep);

// A loop time in the shown frame's time, and back.
double shownTime(float time, float unitLength, float gammaLength, bool fromMoving);
double loopTime(double shown, float unitLength, float gammaLength, bool fromMoving);

// The frame whose time is nearest `time`; ties go to the earlier one.
std::int64_t frameNearest(const std::vector<float>& times, double time);

}  // namespace zeltravdos
