// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>

namespace zeltravdos {

// What the scene tells its device at the head of every cycle: the settings
// the cycle is drawn with and the palette number each element of the
// picture is drawn in (-1: not drawn in this view). Lengths and times are in
// the clock's arm length (c = 1).
struct SceneReport {
    double beta = 0;
    double gamma = 1;
    // The rest frame's time of the cycle runs from -restTime to +restTime;
    // seen from the moving frame, its own time runs from -1 to +1.
    double restTime = 1;
    double slowLite = 1000;
    double yArgDeg = 0;
    double yMod = 0;
    bool view3D = true;
    bool fromMoving = false;
    bool tracing = false;
    bool lorentz = false;
    // The screen's world window in arm lengths (the pixel a point lands on)
    // and the projected unit y vector, as the picture is drawn.
    double worldLeft = 0, worldTop = 0, worldRight = 0, worldBottom = 0;
    double yU = 0, yV = 0;
    // Step mode holds the animation; a key steps it or runs it on. Reported
    // again, mid-cycle, when step mode begins.
    bool held = false;

    struct Colours {
        int restAxes = -1;      // x (and t) of the rest frame, y from -1 to 0
        int ticks = -1;         // the unit ticks, y from 0 to +1
        int movingAxis = -1;    // x'
        int movingEnds = -1;    // the world lines of the ring's rear and front
        int worldLine = -1;     // of the clock's centre (t'), or its way along x
        int centre = -1;        // the clock's centre now
        int ring = -1;          // the cut curve: where the rays meet their mirrors
        int ringEdge = -1;      // the cut plane's edge at y = +1
        int fronts = -1;        // the rays' dots now
        std::array<int, 3> traces{-1, -1, -1};  // the traces of three cycles of four; the fourth wipes them
        int lorentzLengths = -1;  // 1/gamma on x, gamma on t, and their markers
        int lorentzMarks = -1;    // the markers x = 1 and t = 1 and their lines
        int lorentzLines = -1;    // the ring's front and the tick t' = 1
        int events = -1;          // the page's marks of picked events, never the scene's own
    } colours;
};

}  // namespace zeltravdos
