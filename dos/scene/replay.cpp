// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// A frame of the cycle on the screen drawn again, for a page that shows a
// frame of its own while the loop waits in step mode. The program is
// deterministic: over the canvas as the cycle began, its frames from the
// head to n (with the step message after the first) are the picture of
// step mode begun at the cycle's first frame and stepped to n, and the loop
// goes on from n as from any frame it stood at.
#include "platform/numeric.h"
#include "scene/program.h"

namespace zeltravdos {

void Program::replayFrames(std::int64_t frame) {
    rayU = headRayU;
    rayV = headRayV;
    centreU = headCentreU;
    centreV = headCentreV;
    time = -gammaLength;
    for (std::int64_t k = 0;; ++k) {
        drawFrame();
        if (k == 0) printStepMessage();
        if (k >= frame) return;
        time = stored(double(time) + timeStep);
    }
}

}  // namespace zeltravdos
