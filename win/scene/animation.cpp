// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The timer-driven light-front animation. With T = gammaLength and
// B = gammaBetaLength, ray i runs from the emission event (-B, 0, -T) to its
// reflection event (ringX, ringY, ringT) and on to the return event (B, 0, T),
// in rest-frame coordinates (x, y, t).
#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <array>
#include <cmath>
#include <thread>

#include "colours.h"
#include "form2.h"

namespace zeltrav4 {

namespace {
// After a pause this long (a window being moved, say) the steps start afresh
// instead of rushing to catch up.
constexpr std::chrono::milliseconds resyncAfter{100};
}  // namespace

// One cycle at a time: a tick that falls due while a cycle runs (inside its
// yields) starts nothing.
void Form2::Timer1_Timer() {
    if (inCycle_ || ended_) return;
    inCycle_ = true;
    runCycle();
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
        const double theta = pi * (rayAngleStep * i) / 180;
        ringX[k] = std::cos(theta) * (gamma * L);
        ringY[k] = std::sin(theta) * L;
        ringT[k] = ringX[k] * beta;
        rayU[k] = ringX[k] + yU * ringY[k];
        rayV[k] = (view3D ? ringT[k] : 0.0) + yV * ringY[k];
        if (i > 0) s.drawLine(rayU[k - 1], rayV[k - 1], rayU[k], rayV[k], paletteColour(5));
    }

    // The cut plane's outline, spanned by P = (gamma L, 0, beta gamma L) and Q = (0, L, 0).
    const double Pu = gamma * L, Pv = view3D ? beta * gamma * L : 0.0, Qu = yU * L, Qv = yV * L;
    s.drawLine(Pu - Qu, Pv - Qv, Pu + Qu, Pv + Qv, paletteColour(5));
    s.drawLineTo(-Pu + Qu, -Pv + Qv, brightMagenta);
    s.drawLineTo(-Pu - Qu, -Pv - Qv, paletteColour(5));
    s.drawLineTo(Pu - Qu, Pv - Qv, paletteColour(5));

    if (tracing) {
        static constexpr std::array<int, 4> colours{0, 8, 4, 2};  // by cycleCount
        cycleCount = (cycleCount + 1) % 4;
        traceColour = paletteColour(colours[static_cast<std::size_t>(cycleCount)]);
    } else {
        traceColour = paletteColour(0);
    }
    runTimeLoop();
}

void Form2::runTimeLoop() {
    DrawingSurface& s = *surface;
    stepsDrawn = 0;
    auto deadline = std::chrono::steady_clock::now();
    time = -gammaLength;
    for (;;) {
        const double T = gammaLength, B = gammaBetaLength;
        time = time + T / slowLite;  // slowLite as it is now: the play speed may change mid-cycle
        if (time > T) return;
        const double t = time;
        for (int i = 0; i <= rayIndexMax; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double xi = ringX[k], yi = ringY[k], ti = ringT[k];
            double x, y, h;
            if (!viewFromMoving) {  // all dots at the rest-frame time t
                if (t < ti) {
                    x = -B + (xi + B) * (t + T) / (ti + T);
                    y = (t + T) * yi / (ti + T);
                } else {
                    x = B + (xi - B) * (T - t) / (T - ti);
                    y = (T - t) * yi / (T - ti);
                }
                h = view3D ? t : 0.0;
            } else if (t < 0) {  // all dots at the same share of their way
                x = -B + (xi + B) * (t + T) / T;
                y = (t + T) * yi / T;
                h = view3D ? -T + (ti + T) * (t + T) / T : 0.0;
            } else {
                x = B + (xi - B) * (T - t) / T;
                y = (T - t) * yi / T;
                h = view3D ? T + (ti - T) * (T - t) / T : 0.0;
            }
            s.setPixel(rayU[k], rayV[k], traceColour);
            rayU[k] = x + yU * y;
            rayV[k] = h + yV * y;
            s.setPixel(rayU[k], rayV[k], brightYellow);
        }

        // The clock's centre on its path: the t' axis, or its stretch along x in the space view.
        s.setPixel(centreU, centreV, paletteColour(0));
        const double slope = view3D ? 1 : 0;
        centreU = beta * time;
        centreV = view3D ? time : 0.0;
        s.drawLine(-B, -slope * T, B, slope * T, paletteColour(3));
        s.setPixel(centreU, centreV, brightWhite);
        ++stepsDrawn;
        if (stepObserver) stepObserver();

        yieldAndPace(deadline);
        if (ended_) return;
        if (redrawPending) {
            s.clear();
            return;
        }
    }
}

// Lets pending events run, then holds the step to its period while events
// keep being handled.
void Form2::yieldAndPace(std::chrono::steady_clock::time_point& deadline) {
    using Clock = std::chrono::steady_clock;
    QCoreApplication::processEvents();
    if (stepPeriod.count() <= 0) return;
    deadline += stepPeriod;
    Clock::time_point now = Clock::now();
    if (now - deadline > resyncAfter) {
        deadline = now;
        return;
    }
    // Whole milliseconds in a nested event loop, the rest asleep.
    while (!ended_ && !redrawPending && deadline - now > std::chrono::milliseconds(1)) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) -
                          std::chrono::milliseconds(1);
        QEventLoop loop;
        QTimer::singleShot(int(std::max<long long>(wait.count(), 1)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        now = Clock::now();
    }
    if (!ended_ && !redrawPending && now < deadline) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_until(deadline);
    }
}

}  // namespace zeltrav4
