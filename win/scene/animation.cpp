// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The timer-driven light-front animation. With G = gammaLength and
// Gb = gammaBetaLength, ray i runs from the emission event (-Gb, 0, -G) to its
// reflection event (ringX, ringY, ringT) and on to the return event (Gb, 0, G),
// in rest-frame coordinates (x, y, t).
#include <QWidget>
#include <array>
#include <cmath>

#include "geometry/cycle_time.h"
#include "platform/colours.h"
#include "scene/form2.h"

namespace zeltrav4 {

// One cycle at a time: a tick that falls due while a cycle runs (inside its
// yields) starts nothing.
void Form2::Timer1_Timer() {
    if (inCycle_ || ended_) return;
    inCycle_ = true;
    // Stopped while the cycle runs: its ticks would only wake the steps' waits.
    const bool ticking = Timer1.isActive();
    Timer1.stop();
    runCycle();
    if (ticking && !ended_) Timer1.start();
    inCycle_ = false;
}

void Form2::runCycle() {
    ++cyclesStarted;
    Picture1->show();
    redrawPending = false;
    drawStaticScene();
    const double L = unitLength;
    DrawingSurface& s = *surface;

    // The reflection events and the cut curve through them.
    for (int i = 0; i <= rayIndexMax; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Event mirror = reflectionEvent(pi * (rayAngleStep * i) / 180, beta, gamma, L);
        ringX[k] = mirror.x;
        ringY[k] = mirror.y;
        ringT[k] = mirror.t;
        const ScreenPoint p = project(mirror, {yU, yV}, view3D);
        rayU[k] = p.u;
        rayV[k] = p.v;
        if (i > 0) s.drawLine(rayU[k - 1], rayV[k - 1], rayU[k], rayV[k], paletteColour(Palette::magenta));
    }

    // The cut plane's outline, spanned by P = (gamma L, 0, beta gamma L) and Q = (0, L, 0).
    const double Pu = gamma * L, Pv = view3D ? beta * gamma * L : 0.0, Qu = yU * L, Qv = yV * L;
    s.drawLine(Pu - Qu, Pv - Qv, Pu + Qu, Pv + Qv, paletteColour(Palette::magenta));
    s.drawLineTo(-Pu + Qu, -Pv + Qv, brightMagenta);
    s.drawLineTo(-Pu - Qu, -Pv - Qv, paletteColour(Palette::magenta));
    s.drawLineTo(Pu - Qu, Pv - Qv, paletteColour(Palette::magenta));

    if (tracing) {
        cycleCount = (cycleCount + 1) % 4;
        traceColour = paletteColour(traceColours[static_cast<std::size_t>(cycleCount)]);
    } else {
        traceColour = paletteColour(Palette::black);
    }
    runTimeLoop();
    emit cycleEnded();
}

void Form2::runTimeLoop() {
    stepsDrawn = 0;
    pacer_.restart();
    time = -gammaLength;
    stepTimes_.clear();
    head_ = {rayU, rayV, centreU, centreV};
    surface->markCheckpoint();  // the picture the steps begin on, for seekStep
    // A cycle begun while paused waits at its start, or at the start's moment.
    if (!seekStartMoment() && paused_) emit stepShown();
    holdWhilePaused();
    while (!ended_ && !redrawPending && drawStep()) {
        emit stepDrawn();

        pacer_.pace(stepPeriod);
        holdWhilePaused();
    }
    if (!ended_ && redrawPending) surface->clear();
}

void Form2::setPaused(bool paused) {
    if (ended_ || paused == paused_) return;
    paused_ = paused;
    stepAsked_ = false;
    if (!paused_) startMoment_.reset();
    emit pausedChanged(paused_);
}

void Form2::stepPaused() {
    if (!paused_) return;
    stepAsked_ = true;
    startMoment_.reset();
}

// No timer runs while held: the process sleeps until an event comes.
void Form2::holdWhilePaused() {
    if (!paused_ || ended_ || redrawPending) return;
    pacer_.hold([this] { return !paused_ || stepAsked_ || ended_ || redrawPending; });
    stepAsked_ = false;
}

bool Form2::drawStep() {
    DrawingSurface& s = *surface;
    const double G = gammaLength, Gb = gammaBetaLength;
    // A step drawn before keeps its time; a new one takes slowLite as it is
    // now: the play speed may change mid-cycle.
    const auto step = std::size_t(stepsDrawn);
    time = step < stepTimes_.size() ? stepTimes_[step] : nextStepTime(time, G, slowLite);
    if (time > G) return false;
    if (step == stepTimes_.size()) stepTimes_.push_back(time);
    for (int i = 0; i <= rayIndexMax; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Event dot = frontDot({ringX[k], ringY[k], ringT[k]}, time, G, Gb, viewFromMoving, view3D);
        s.setPixel(rayU[k], rayV[k], traceColour);
        const ScreenPoint p = project(dot, {yU, yV}, view3D);
        rayU[k] = p.u;
        rayV[k] = p.v;
        s.setPixel(rayU[k], rayV[k], brightYellow);
    }

    // The clock's centre on its path: the t' axis, or its stretch along x in the space view.
    s.setPixel(centreU, centreV, paletteColour(Palette::black));
    const double slope = view3D ? 1 : 0;
    centreU = beta * time;
    centreV = view3D ? time : 0.0;
    s.drawLine(-Gb, -slope * G, Gb, slope * G, paletteColour(Palette::cyan));
    s.setPixel(centreU, centreV, brightWhite);
    ++stepsDrawn;
    return true;
}

}  // namespace zeltrav4
