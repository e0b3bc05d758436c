// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/program.h"
#include "scene/texts.h"

#include <cmath>

#include "platform/numeric.h"

namespace zeltravdos {

// Runs the start sequence once, then repeats the cycle of status rows, static scene and
// light-front animation without returning. The order matters: drawStaticScene draws ticks in the
// text colour printStatusRows leaves, and sets the gammaLength that reportScene reads. The other
// routines here fill the start values and what derives from them.
void Program::run() {
    if (startSettings.skipStartPages) s_.typeAhead({KeyText(keyF1), KeyText(keyF1)});
    startUp();
    pastStartPages = true;
    // Typed after startUp, so the start pages cannot use up these keys.
    s_.typeAhead(startSettings.keys);
    for (;;) {
        printStatusRows();
        drawStaticScene();
        drawCutCurve();
        drawCutPlane();
        printTimeRange();
        reportScene();
        runTimeLoop();
        chooseTraceColour();
    }
}

void Program::startUp() {
    startValues();
    s_.openGraphicsScreen();
    windowScale = 100 * unitLength / 95;
    // 2.66666, a single-precision constant, not 8/3.
    worldHalfWidth = stored(double(2.66666f) * windowScale);
    s_.setWorldWindow(-worldHalfWidth, -2 * windowScale, worldHalfWidth, 2 * windowScale);
    key = keyF1;
    showLegendScreen();
    showControlsScreen();
    key.clear();
}

void Program::startValues() {
    pi = stored(4 * std::atan(1.0));
    yArgStep = 3;
    yArgDeg = -60;
    yMod = stored(1 / std::pow(double(1.1f), 8));
    // Reads pi, yArgDeg and yMod, so those must be set first.
    recomputeYProjection();
    beta = 0;
    recomputeGamma();
    unitLength = 95;
    rayAngleStep = 10;
    slowLite = 1000;
    rayIndexMax = 360 / rayAngleStep;
    // Ray indices include both ends: 360 / 10 gives 36, hence 37 entries.
    const auto rays = static_cast<std::size_t>(roundToInteger(rayIndexMax)) + 1;
    ringX.assign(rays, 0);
    ringY.assign(rays, 0);
    ringT.assign(rays, 0);
    rayU.assign(rays, 0);
    rayV.assign(rays, 0);
    takeStatusTexts();
}

void Program::takeStatusTexts() {
    viewText = {text(Text::view3D), text(Text::view2D)};
    lorentzText = {text(Text::flagOff), text(Text::flagOn)};
    frameText = {text(Text::restFrame), text(Text::movingFrame)};
    traceText = lorentzText;
}

// Needs |beta| below 1; beta 0.6 gives 1 / sqrt(0.64) = 1.25.
void Program::recomputeGamma() { gamma = stored(1 / std::sqrt(1 - double(beta) * beta)); }

void Program::recomputeYProjection() {
    const double angle = double(yArgDeg) * pi / 180;
    yU = stored(yMod * std::cos(angle));
    yV = stored(yMod * std::sin(angle));
}

}  // namespace zeltravdos
