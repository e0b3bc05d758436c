// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/key_text.h"

namespace zeltravdos::web {

// A setting of the page's address refused: as the address gives it, and
// the values it may take (empty when its name says them).
struct RefusedSetting {
    std::string name, value, values;
};

// The moment on the screen (app/web/moment_feed.h): the frame within its
// cycle and the cycle's frames; the loop's time, gammaLength and timeStep
// (world units, as the program stores them), the arm's length and v/c; the
// viewpoint, step mode, and whether the program waits for a key.
struct Moment {
    double frame, frames, time, gammaLength, timeStep, unitLength, beta;
    bool fromMoving, stepMode, waiting;
};

// Every call of the program into the page's JavaScript, each reaching one
// callback of the page's bridge.js (Module.page.NAME) or the browser itself.
// Times are in milliseconds.
//
// The members are what the browser's device asks of the page; the test page
// (test_page.h) stands in for it with a hold at a chosen frame, a clock of
// its own and counts. The static ones are the same for every page: the
// page program's own calls (app/web) and the wake of a key-down.
class Page {
public:
    virtual ~Page() = default;

    // The page's monotonic clock.
    virtual double now();
    // Since local midnight, by the page's clock.
    virtual double timeOfDay();
    // Copies the rectangles of the 640x480 RGBA picture to the page's canvas.
    virtual void paint(const std::uint32_t* rgba, const PixelRect* rects, int count);
    // Suspends the program until the page's next animation frame.
    virtual void nextAnimationFrame();
    // Suspends the program until the next key-down, or for at most
    // `milliseconds` when that is not negative.
    virtual void waitForKeyDown(double milliseconds);
    // Sounds a tone and suspends the program while it lasts.
    virtual void beep(double frequency, double seconds);
    // Hands the page the scene's settings and colours as a JSON object, for
    // its panel beside the screen.
    virtual void showSceneReport(const char* json);

    // Whether frame number `frame`, about to be drawn, keeps the 2 ms pace.
    virtual bool paces([[maybe_unused]] std::int64_t frame) { return true; }
    // At frame `frame`'s first key poll: whether the page holds the program
    // there; then hold() returns when the page lets it go on, with its pace
    // started afresh.
    virtual bool holdsAt([[maybe_unused]] std::int64_t frame) { return false; }
    virtual void hold([[maybe_unused]] std::int64_t frame) {}
    // A key-down reached the program as `text`.
    virtual void keyRead([[maybe_unused]] const KeyText& text) {}

    // Ends a wait for a key-down (waitForKeyDown) at once: the page handed the
    // program a key.
    static void wakeForKey();

    // The page's language as the program starts ("nl", "en").
    static std::string language();
    // The page's palette as the program starts ("standaard", "projector", "papier").
    static std::string palette();
    // The 16 colours the canvas is now painted in, a JSON array of CSS colours.
    static void paletteShown(const char* colours);
    // The start settings of the page's address as "name=value" lines.
    static std::string startSettings();
    // Whether the program starts held, without motion (the browser asks
    // for reduced motion).
    static bool startHeld();
    // The settings of the address refused, in the address's order, all at
    // once.
    static void settingsRefused(const std::vector<RefusedSetting>& refused);
    // The program's v/c and play speed at a frame's first key poll.
    static void clocksFrame(double beta, double slowLite);
    // The moment at a frame's first key poll and at a wait for a key.
    static void momentShown(const Moment& moment);
    // A recording of a cycle: its progress in frames, its GIF file, or why
    // it ended without one (a key of the page's catalogues).
    static void recordProgress(double seen, double frames);
    static void recordDone(const unsigned char* bytes, int length);
    static void recordFailed(const char* reason);
    // The program's end on the page: `key` is a key of the page's catalogues
    // ("ended", "stopped", "stoppedInternal"), `detail` its value.
    static void showEnd(const char* key, const char* detail);
    // Suspends the program until the page starts it again.
    static void waitForRestart();
};

}  // namespace zeltravdos::web
