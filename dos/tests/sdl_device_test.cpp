// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The SDL device on SDL's dummy video driver: the window's own surface
// read back at exact pixels, and the key queue fed with SDL events.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/sdl_device.h"

namespace zeltravdos::test {
namespace {

using namespace std::chrono_literals;

class SdlDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override {
        device.emplace();
        device->showScreen(canvas);
    }

    // The colour at a pixel of the window's surface.
    Rgb windowPixel(int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(device->window());
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), s->format, &r, &g, &b);
        return {r, g, b};
    }
    // Resizes the window as a window manager would, then polls until the
    // device has laid out the new surface and shown the picture's pixel at
    // (x, y) of the window.
    void resize(int w, int h, int x, int y) {
        SDL_SetWindowSize(device->window(), w, h);
        const auto end = std::chrono::steady_clock::now() + 5s;
        for (;;) {
            device->pollKey();
            SDL_Surface* s = SDL_GetWindowSurface(device->window());
            if (s->w == w && s->h == h && windowPixel(x, y) != Rgb{0, 0, 0}) return;
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "no picture in a window of " << w << "x" << h;
            std::this_thread::sleep_for(1ms);  // between looks, not instead of one
        }
    }

    Canvas canvas;
    std::optional<SdlDevice> device;
};

// Quarters of the screen in four colours.
void paintQuarters(Canvas& c) {
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            c.set(x, y, static_cast<std::uint8_t>((y < 240 ? vga::red : vga::blue) + (x < 320 ? 0 : vga::darkGrey)));
}

TEST_F(SdlDeviceTest, AWindowSmallerThanTheScreenShowsItWholeShrunkAndLetterboxed) {
    paintQuarters(canvas);
    const struct {
        int w, h;           // the window's inner size
        int left, top;      // where the shrunk picture starts
        int width, height;  // its size, 4:3 kept
    } cases[] = {{320, 240, 0, 0, 320, 240}, {400, 240, 40, 0, 320, 240}, {320, 300, 0, 30, 320, 240},
                 {213, 160, 0, 0, 213, 159}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        resize(c.w, c.h, c.left, c.top);
        const Rgb black{0, 0, 0};
        const Rgb red = vgaPalette[vga::red], lightRed = vgaPalette[vga::lightRed];
        const Rgb blue = vgaPalette[vga::blue], lightBlue = vgaPalette[vga::lightBlue];
        EXPECT_EQ(windowPixel(c.left, c.top), red);
        EXPECT_EQ(windowPixel(c.left + c.width - 1, c.top), lightRed);
        EXPECT_EQ(windowPixel(c.left, c.top + c.height - 1), blue);
        EXPECT_EQ(windowPixel(c.left + c.width - 1, c.top + c.height - 1), lightBlue);
        if (c.left > 0) {
            EXPECT_EQ(windowPixel(c.left - 1, c.top), black);
        }
        if (c.top > 0) {
            EXPECT_EQ(windowPixel(c.left, c.top - 1), black);
        }
        if (c.left + c.width < c.w) {
            EXPECT_EQ(windowPixel(c.left + c.width, c.top), black);
        }
        if (c.top + c.height < c.h) {
            EXPECT_EQ(windowPixel(c.left, c.top + c.height), black);
        }
    }
}

// From 640x480 up the picture fills the window at 4:3, centred, black
// around; --whole-pixels and sizes within 2 % of a whole factor keep whole factors.
TEST_F(SdlDeviceTest, AWindowAtLeastTheScreensSizeIsFilledAtFourToThree) {
    paintQuarters(canvas);
    const struct {
        int w, h;
        bool wholePixels;
        int left, top, width, height;
    } cases[] = {
        {1024, 768, false, 0, 0, 1024, 768},     // a projector: 1.6
        {1280, 800, false, 106, 0, 1067, 800},   // 1.667, the width rounded to the nearest pixel
        {1920, 1080, false, 240, 0, 1440, 1080}, // 2.25
        {1200, 1200, false, 0, 150, 1200, 900},  // width-limited
        {1300, 975, false, 10, 7, 1280, 960},    // 2 is within 2 %: whole
        {1280, 960, false, 0, 0, 1280, 960},
        {640, 480, false, 0, 0, 640, 480},
        {1920, 1080, true, 320, 60, 1280, 960},
        {1024, 768, true, 192, 144, 640, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.wholePixels ? " whole pixels" : ""));
        device->setWholePixels(c.wholePixels);
        resize(c.w, c.h, c.left, c.top);
        EXPECT_EQ(windowPixel(c.left, c.top), vgaPalette[vga::red]);
        EXPECT_EQ(windowPixel(c.left + c.width - 1, c.top), vgaPalette[vga::lightRed]);
        EXPECT_EQ(windowPixel(c.left, c.top + c.height - 1), vgaPalette[vga::blue]);
        EXPECT_EQ(windowPixel(c.left + c.width - 1, c.top + c.height - 1), vgaPalette[vga::lightBlue]);
        const Rgb black{0, 0, 0};
        if (c.left > 0) {
            EXPECT_EQ(windowPixel(c.left - 1, c.top + c.height - 1), black);
        }
        if (c.top > 0) {
            EXPECT_EQ(windowPixel(c.left + c.width - 1, c.top - 1), black);
        }
        if (c.left + c.width < c.w) {
            EXPECT_EQ(windowPixel(c.left + c.width, c.top), black);
        }
        if (c.top + c.height < c.h) {
            EXPECT_EQ(windowPixel(c.left, c.top + c.height), black);
        }
    }
}

// Every canvas pixel differs from its four neighbours, so the runs of one
// colour along a window row or column are the canvas pixels: there must be
// 640 (480) of them, each floor(s) or ceil(s) long, and every window pixel
// must be the canvas pixel of its column's and its row's run. At whole
// factors every run is exactly the factor.
TEST_F(SdlDeviceTest, BetweenWholeFactorsEveryCanvasPixelCoversTheSameNumberOfWindowPixelsWithinOne) {
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) canvas.set(x, y, static_cast<std::uint8_t>(1 + x % 3 + 5 * (y % 3)));
    const struct {
        int w, h, left, top, width, height;
    } cases[] = {{1024, 768, 0, 0, 1024, 768}, {1920, 1080, 240, 0, 1440, 1080}, {1280, 960, 0, 0, 1280, 960},
                 {1920, 1440, 0, 0, 1920, 1440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        resize(c.w, c.h, c.left, c.top);
        // The source index of each window column and row, from the runs along the picture's first row and column.
        const auto runs = [&](int count, int length, auto at) {
            std::vector<int> index(static_cast<std::size_t>(length));
            int run = 0, runStart = 0;
            const int shortest = length / count, longest = (length + count - 1) / count;
            for (int i = 1; i <= length; ++i) {
                if (i == length || at(i) != at(i - 1)) {
                    EXPECT_TRUE(i - runStart == shortest || i - runStart == longest)
                        << "canvas pixel " << run << " covers " << i - runStart << " window pixels";
                    for (int k = runStart; k < i; ++k) index[static_cast<std::size_t>(k)] = run;
                    ++run;
                    runStart = i;
                }
            }
            EXPECT_EQ(run, count);
            return index;
        };
        const std::vector<int> column = runs(screenWidth, c.width, [&](int x) { return windowPixel(c.left + x, c.top); });
        const std::vector<int> row = runs(screenHeight, c.height, [&](int y) { return windowPixel(c.left, c.top + y); });
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const int sx = std::min(column[static_cast<std::size_t>(x)], screenWidth - 1);
                const int sy = std::min(row[static_cast<std::size_t>(y)], screenHeight - 1);
                if (windowPixel(c.left + x, c.top + y) != vgaPalette[canvas.at(sx, sy)]) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "window pixels that are not the canvas pixel of their row and column";
    }
}

TEST_F(SdlDeviceTest, TheKeyQueueHoldsFifteenKeysAndDropsTheRest) {
    for (int i = 0; i < 20; ++i) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.text[0] = static_cast<char>('a' + i);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    KeyText first;
    const auto end = std::chrono::steady_clock::now() + 5s;
    while ((first = device->pollKey()).empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "no key came out of the queue";
        std::this_thread::sleep_for(1ms);  // between looks, not instead of one
    }
    std::string keys = first;
    for (KeyText k; !(k = device->pollKey()).empty();) keys += k;
    EXPECT_EQ(keys, "abcdefghijklmno");
}

// After a first present, later ones push only damaged cells: pixels far
// apart, on one row and in one column, all reach the window at their scaled
// place, and their neighbours keep what the first present showed.
TEST_F(SdlDeviceTest, APresentOfScatteredChangesShowsEachOfThemInTheWindow) {
    paintQuarters(canvas);
    resize(1280, 960, 0, 0);  // shown whole at twice the scale
    const struct {
        int x, y;
    } changes[] = {{0, 0}, {639, 0}, {320, 240}, {5, 477}, {638, 479}, {100, 100}, {101, 300}};
    for (const auto& c : changes) canvas.set(c.x, c.y, vga::yellow);
    device->present();
    for (const auto& c : changes) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(windowPixel(2 * c.x, 2 * c.y), vgaPalette[vga::yellow]);
        EXPECT_EQ(windowPixel(2 * c.x + 1, 2 * c.y + 1), vgaPalette[vga::yellow]);
        const int nx = c.x == 639 || c.x == 638 ? c.x - 2 : c.x + 2;
        EXPECT_EQ(windowPixel(2 * nx, 2 * c.y), vgaPalette[canvas.at(nx, c.y)]) << "a neighbour changed";
    }
}

// Looks at the events once: an idle until the next hundredth pumps and presents first.
void pump(SdlDevice& device) { device.idleUntil((device.hundredthsSinceMidnight() + 1) % 8640000); }

void pushWindowEvent(SdlDevice& device, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(device.window());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Minimised or unmapped, the window is given nothing while the frames keep
// their pace; back in view it shows the picture as it stands at once.
TEST_F(SdlDeviceTest, AnUnseenWindowIsGivenNothingAndShowsThePictureAsItStandsOnceBackInView) {
    paintQuarters(canvas);
    resize(1280, 960, 0, 0);
    const struct {
        Uint8 away, back;
    } cases[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    std::uint8_t colour = vga::yellow;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.away));
        pushWindowEvent(*device, c.away);
        pump(*device);
        canvas.set(0, 0, colour);
        canvas.set(639, 479, colour);
        device->present();
        EXPECT_NE(windowPixel(0, 0), vgaPalette[colour]) << "an unseen window was given a change";
        // 400 frames of 2 ms drawn in the window's batches of a fifth of a
        // second: about 4 of them wait for their batch, the others come at
        // once. Were a batch's frames skipped, or each frame given a batch,
        // nearly every frame would wait; unbatched, none would. A wait of
        // more than a frame's own 2 ms by a wide margin counts as a batch's.
        constexpr int mostBatchWaits = 40;
        int batchWaits = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 400 && batchWaits <= mostBatchWaits; ++frame) {
            const auto before = std::chrono::steady_clock::now();
            device->waitForNextFrame();
            if (std::chrono::steady_clock::now() - before >= 100ms) ++batchWaits;
        }
        EXPECT_GE(std::chrono::steady_clock::now() - start, 780ms) << "the frames ran ahead of their pace";
        EXPECT_GE(batchWaits, 2) << "the frames of an unseen window were not drawn in batches";
        EXPECT_LE(batchWaits, mostBatchWaits) << "the frames of an unseen window waited a batch each";
        EXPECT_NE(windowPixel(1278, 958), vgaPalette[colour]) << "an unseen window was given a change";
        pushWindowEvent(*device, c.back);
        pump(*device);
        EXPECT_EQ(windowPixel(0, 0), vgaPalette[colour]) << "the picture did not show once back in view";
        EXPECT_EQ(windowPixel(1278, 958), vgaPalette[colour]) << "the picture did not show once back in view";
        colour = vga::lightGreen;
    }
}

// SDL's audio subsystem, with the thread it keeps, lives only from a beep
// until the sound device closes a second later (and at the start, to learn
// whether there is one).
TEST_F(SdlDeviceTest, SdlsAudioExistsOnlyAroundABeep) {
    ASSERT_TRUE(device->hasAudio()) << device->audioProblem();
    const auto awaitAudioEnded = [&](const char* after) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "SDL's audio still running 10 s " << after;
            pump(*device);
        }
    };
    awaitAudioEnded("after the start");
    device->playLimitTone();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio for the beep";
    awaitAudioEnded("after a beep");
}

TEST_F(SdlDeviceTest, AnIdleUntilATimeOfDayEndsAtAKeyOrByTheNextHundredthOnceThatTimeHasPassed) {
    // Started before the clock is read: the idle then lasts at least a
    // second less the part of the hundredth that had passed, however long
    // the test is kept from running in between.
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t now = device->hundredthsSinceMidnight();
    device->idleUntil((now + 100) % 8640000);  // a second ahead
    EXPECT_GE(std::chrono::steady_clock::now() - start, 980ms) << "the idle ended before the time it was given";
    for (const std::int32_t passed : {now, (now + 8640000 - 1000) % 8640000}) {
        const auto before = std::chrono::steady_clock::now();
        device->idleUntil(passed);
        EXPECT_LT(std::chrono::steady_clock::now() - before, 2s) << "an idle until " << passed << " did not end by the next hundredth";
    }
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = 'k';
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    device->idleUntil((device->hundredthsSinceMidnight() + 60000) % 8640000);  // ten minutes ahead
    EXPECT_EQ(device->pollKey(), "k");
}

}  // namespace
}  // namespace zeltravdos::test
