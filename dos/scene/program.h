// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/key_text.h"
#include "platform/services.h"
#include "scene/start_settings.h"

namespace zeltravdos {

// The whole state of zeltravdos and its routines. Every number is a
// single-precision float, as stored; expressions are evaluated in double
// and rounded when they are stored.
//
// Scene units: unitLength world units are the light clock's arm length and,
// with c = 1, one unit of time. A scene point (x, y, t) is drawn at the
// screen-plane point u = x + y*yU, v = t + y*yV (3D view) or v = y*yV (2D view).
class Program {
public:
    explicit Program(Services& services) : s_(services) {}

    // Start sequence, then the main cycle; ends only through endProgram.
    // The start settings are typed ahead: F1 for the start pages, the
    // setting keys for the first frames of the main cycle.
    [[noreturn]] void run();
    StartSettings startSettings;
    bool pastStartPages = false;  // the main cycle has begun

    // Start-up and derived values.
    void startUp();
    // The values of the start sequence before the screen opens (its steps 1 to 7).
    void startValues();
    void recomputeGamma();
    void recomputeYProjection();

    // Head of every cycle.
    void printStatusRows();
    void drawStaticScene();

    // The light-front animation of one cycle.
    void drawCutCurve();
    void drawCutPlane();
    void printTimeRange();
    // The cycle's settings and colours, for a device that shows them beside the screen.
    void reportScene();
    void runTimeLoop();
    // One frame of the time loop: the rays and the centre at `time`.
    void drawFrame();
    // The frames of the time loop from time = -gammaLength in steps of timeStep.
    std::int64_t framesInCycle() const;
    // For a page that shows a frame of its own (a slider through the
    // cycle), while the loop waits in step mode: the frames from the
    // cycle's head to `frame` drawn again, over the canvas as the cycle
    // began (the caller puts it back), with the step message after the
    // first, as step mode begun there and stepped on draws them; the loop
    // then goes on from there.
    void replayFrames(std::int64_t frame);
    void chooseTraceColour();

    // Keys read during the animation, and step mode.
    void handleKey();

    // The text pages.
    void showLegendScreen();
    void showControlsScreen();
    void waitForContinueKey();

    // View flags.
    bool viewFromMoving = false;
    bool view3D = true;
    bool tracing = false;
    bool showLorentz = false;

    // User settings.
    float beta = 0;
    float yArgDeg = -60;
    float yMod = 0;
    float slowLite = 1000;

    // Fixed parameters.
    float pi = 0;
    float unitLength = 95;
    float rayAngleStep = 10;
    float yArgStep = 3;

    // Derived values.
    float gamma = 1;
    float yU = 0;
    float yV = 0;
    float rayIndexMax = 36;
    float windowScale = 100;
    float worldHalfWidth = 0;  // the world window: x from -worldHalfWidth to +worldHalfWidth, y +-2 windowScale
    float gammaLength = 0;
    float gammaBetaLength = 0;

    // Status texts, entry 0 for a false flag (for viewText: the 3D view).
    std::array<std::string_view, 2> frameText{};
    std::array<std::string_view, 2> viewText{};
    std::array<std::string_view, 2> traceText{};
    std::array<std::string_view, 2> lorentzText{};

    // Per ray i = 0..rayIndexMax: the ring event (x, y, t) where it meets its
    // mirror, and the screen point (u, v) where its dot was last plotted.
    std::vector<float> ringX, ringY, ringT, rayU, rayV;

    KeyText key;
    KeyText stepKey;

    // Animation state kept from cycle to cycle.
    float traceColour = 0;
    float cycleCount = 0;
    float centreU = 0;
    float centreV = 0;

    // The time loop of one cycle, in scene time units times unitLength.
    float timeEnd = 0;
    float timeStep = 0;
    float time = 0;
    // What the loop began with: the rays' and the centre's last places.
    std::vector<float> headRayU, headRayV;
    float headCentreU = 0;
    float headCentreV = 0;

    // The prompt of the text pages.
    KeyText waitKey;
    float blinkColour = vga::lightCyan;
    float blinkStart = 0;

private:
    void marker(float x, float y, int colour);
    void printStepMessage();
    void printPageHeader();
    void printCredits();
    void takeStatusTexts();  // the status texts from the catalogue in use

    Services& s_;
};

}  // namespace zeltravdos
