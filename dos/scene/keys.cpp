// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The command keys of the running animation, and step mode. Limits are
// compared with the stored single-precision values; steps are never
// snapped back, so repeated presses keep their rounding residues.
#include <string>

#include "platform/numeric.h"
#include "scene/program.h"
#include "scene/texts.h"

namespace zeltravdos {

namespace {
// The step message covers this much of status row 1.
constexpr std::size_t stepMessageWidth = 75;
}  // namespace

void Program::handleKey() {
    if (key.empty()) return;
    if (key == "+") {
        if (beta < 0.9f) {
            beta = stored(double(beta) + 0.05f);
            recomputeGamma();
        }
    } else if (key == "-") {
        if (beta > -0.9f) {
            beta = stored(double(beta) + -0.05f);
            recomputeGamma();
        }
    } else if (key == "*") {
        if (slowLite < 10000) {
            slowLite = stored(double(slowLite) * 1.5f);
        } else {
            s_.playLimitTone();
        }
    } else if (key == "/") {
        if (slowLite > 10) {
            slowLite = stored(double(slowLite) / 1.5f);
        } else {
            s_.playLimitTone();
        }
    } else if (key == " ") {
        viewFromMoving = !viewFromMoving;
    } else if (key == keyLeft) {
        yArgDeg = stored(truncatedMod(roundToLong(double(yArgDeg) - yArgStep), 360));
        recomputeYProjection();
    } else if (key == keyRight) {
        yArgDeg = stored(truncatedMod(roundToLong(double(yArgDeg) + yArgStep), 360));
        recomputeYProjection();
    } else if (key == keyUp) {
        if (yMod < 1.2f) yMod = stored(double(yMod) * 1.1f);
        recomputeYProjection();
    } else if (key == keyDown) {
        if (yMod > 0.1f) yMod = stored(double(yMod) / 1.1f);
        recomputeYProjection();
    } else if (key == keyEnter) {
        showLorentz = !showLorentz;
    } else if (key == "0") {
        view3D = !view3D;
    } else if (key == ".") {
        tracing = !tracing;
    } else if (key == keyEsc) {
        s_.endProgram();
    } else if (key == keyF1) {
        showControlsScreen();
        return;
    } else {
        // Step mode: the first other key pauses, the same key steps, a different one runs on.
        if (stepKey.empty()) {
            stepKey = key;
            printStepMessage();
            reportScene();
        } else if (stepKey != key) {
            stepKey.clear();
        }
        return;
    }
    s_.clearScreen();
}

void Program::printStepMessage() {
    s_.moveCursor(1, 1);
    std::string message = text(Text::stepMessage);
    if (message.size() < stepMessageWidth) message.resize(stepMessageWidth, ' ');
    s_.printText(message, true);  // in the colour the time-range label left
}

}  // namespace zeltravdos
