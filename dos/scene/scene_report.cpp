// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The cycle's settings and the colours of its picture, as the static scene
// and the animation draw them, for the device.
#include "platform/numeric.h"
#include "scene/program.h"
#include "scene/scene_colours.h"

namespace zeltravdos {

void Program::reportScene() {
    SceneReport r;
    r.beta = beta;
    r.gamma = gamma;
    r.restTime = double(gammaLength) / unitLength;
    r.slowLite = slowLite;
    r.yArgDeg = yArgDeg;
    r.yMod = yMod;
    r.view3D = view3D;
    r.fromMoving = viewFromMoving;
    r.tracing = tracing;
    r.lorentz = showLorentz;
    r.worldLeft = -double(worldHalfWidth) / unitLength;
    r.worldRight = double(worldHalfWidth) / unitLength;
    r.worldTop = 2 * double(windowScale) / unitLength;
    r.worldBottom = -2 * double(windowScale) / unitLength;
    r.yU = yU;
    r.yV = yV;
    r.held = !stepKey.empty();
    SceneReport::Colours& c = r.colours;
    c.restAxes = vga::lightGrey;
    c.ticks = vga::white;  // the text colour after the status rows
    if (view3D) {
        c.movingAxis = vga::cyan;
        c.movingEnds = vga::darkGrey;
    }
    // Standing still in the space view, the centre has no way to go.
    if (view3D || beta != 0) c.worldLine = worldLineColour;
    c.centre = viewFromMoving ? vga::lightCyan : vga::white;  // the time range's text colour
    c.ring = ringColour;
    c.ringEdge = ringEdgeColour;
    c.fronts = frontColour;
    if (tracing) {
        for (std::size_t i = 0; i < c.traces.size(); ++i) c.traces[i] = roundToInteger(traceColours[i + 1]);
    }
    if (view3D && showLorentz) {
        c.lorentzLengths = vga::lightCyan;
        c.lorentzMarks = vga::white;
        if (beta != 0) c.lorentzLines = vga::blue;
    }
    c.events = eventMarkColour;
    s_.reportScene(r);
}

}  // namespace zeltravdos
