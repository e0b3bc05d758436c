// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The moment on the screen: a step of the paused cycle sought, drawn from
// the picture the cycle's steps began on (the surface's checkpoint) as the
// loop draws it, so that it is the picture the running cycle shows there.
#include <algorithm>
#include <cmath>

#include "geometry/cycle_time.h"
#include "scene/form2.h"

namespace zeltrav4 {

std::vector<double> Form2::cycleStepTimes() const {
    std::vector<double> times = stepTimes_;
    const double from = times.empty() ? -gammaLength : times.back();
    const std::vector<double> toCome = stepTimesAfter(from, gammaLength, slowLite);
    times.insert(times.end(), toCome.begin(), toCome.end());
    return times;
}

double Form2::pictureTime() const {
    if (stepsDrawn <= 0 || std::size_t(stepsDrawn) > stepTimes_.size()) return -gammaLength;
    return stepTimes_[std::size_t(stepsDrawn) - 1];
}

void Form2::seekStep(long step) {
    if (!paused_ || !inCycle_ || ended_ || redrawPending) return;
    startMoment_.reset();
    step = std::clamp(step, 0L, long(cycleStepTimes().size()));
    if (step < stepsDrawn) {
        if (!surface->backToCheckpoint()) return;
        rayU = head_.rayU;
        rayV = head_.rayV;
        centreU = head_.centreU;
        centreV = head_.centreV;
        time = -gammaLength;
        stepsDrawn = 0;
    }
    while (stepsDrawn < step && drawStep()) {
    }
    surface->present();
    emit stepShown();
}

void Form2::startPausedAt(double shown) {
    startMoment_ = shown;
    setPaused(true);
}

bool Form2::seekStartMoment() {
    if (!startMoment_ || !paused_) return false;
    const double shown = *startMoment_;
    seekStep(stepNearest(cycleStepTimes(), loopTime(shown, gamma, unitLength, viewFromMoving)));
    startMoment_ = shown;  // kept for a cycle cut short before the pause is let go
    return true;
}

}  // namespace zeltrav4
