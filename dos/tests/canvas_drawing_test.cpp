// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "tests/screen_fixture.h"

namespace zeltravdos::test {
namespace {

// The state later tests start from. The current point is the middle of the screen, where 319.5 and
// 239.5 round to the even 320 and 240.
TEST_F(ScreenTest, OpeningShowsABlackScreenWithWhiteTextColour) {
    EXPECT_EQ(device.shownCanvas(), &services.canvas());
    EXPECT_EQ(countPixels(0), screenWidth * screenHeight);
    EXPECT_EQ(services.textColour(), 15);
    EXPECT_EQ(services.cursorRow(), 1);
    EXPECT_EQ(services.cursorColumn(), 1);
    EXPECT_EQ(services.currentPoint(), (PixelPoint{320, 240}));
}

// A world point and the pixel it must land on; world y grows upwards, pixel y downwards.
struct MappingCase {
    float x, y;
    PixelPoint expected;
};

TEST_F(ScreenTest, ProgramWindowMapsCornersAndOriginToTheirPixels) {
    const MappingCase cases[] = {
        {-worldHalfWidth, worldHalfHeight, {0, 0}},
        {worldHalfWidth, -worldHalfHeight, {639, 479}},
        {-worldHalfWidth, -worldHalfHeight, {0, 479}},
        {worldHalfWidth, worldHalfHeight, {639, 0}},
        {0, 0, {320, 240}},  // 319.5 and 239.5: halves to even
        {95, 0, {433, 240}},  // 433.32
        {0, 95, {320, 126}},
    };
    // The window is set from one pair of opposite corners and then with the two exchanged. The
    // mapping may not depend on which corner comes first, so the picture must not turn over.
    for (const bool swapped : {false, true}) {
        if (swapped) {
            services.setWorldWindow(worldHalfWidth, worldHalfHeight, -worldHalfWidth, -worldHalfHeight);
        } else {
            useProgramWindow();
        }
        for (const MappingCase& c : cases) {
            EXPECT_EQ(services.toPixel(c.x, c.y), c.expected) << c.x << ", " << c.y << (swapped ? " swapped" : "");
        }
    }
}

// In this window x is the pixel column and 479 - y the row, so the halves in the cases are exact
// in a float.
TEST_F(ScreenTest, PixelCentresHalfWayRoundToEven) {
    usePixelWindow();
    // 2.5 goes down to 2 and 3.5 up to 4; y 477.5 is row 1.5 and goes to 2. The last case shows
    // that toPixel does not clamp: (639.5, -0.5) becomes (640, 480), one beyond the screen both
    // ways.
    const MappingCase cases[] = {
        {2.5f, 479, {2, 0}}, {3.5f, 479, {4, 0}}, {0.49f, 479, {0, 0}}, {0.51f, 479, {1, 0}},
        {0, 478.5f, {0, 0}}, {0, 477.5f, {0, 2}}, {-0.5f, 0, {0, 479}}, {639.5f, -0.5f, {640, 480}},
    };
    for (const MappingCase& c : cases) EXPECT_EQ(services.toPixel(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

// No width, no height, and a NaN edge. NaN compares unequal to everything, so a check for equal
// edges alone would let it through.
TEST_F(ScreenTest, WindowWithoutExtentIsRefused) {
    EXPECT_THROW(services.setWorldWindow(1, 0, 1, 10), UsageError);
    EXPECT_THROW(services.setWorldWindow(0, 5, 10, 5), UsageError);
    EXPECT_THROW(services.setWorldWindow(0, 0, NAN, 10), UsageError);
}

// The scale is about 1.198 pixels per world unit, as x = 95 lands at 433.32, which is 113.82 from
// 319.5. So 1.9 gives 2.28, rounded to 2, and 95 gives 114.
TEST_F(ScreenTest, PixelRadiusFollowsTheHorizontalScale) {
    useProgramWindow();
    EXPECT_EQ(services.pixelRadius(1.9f), 2);
    EXPECT_EQ(services.pixelRadius(95.0f), 114);
    EXPECT_EQ(services.pixelRadius(0.0f), 0);
}

TEST_F(ScreenTest, CircleIsAOnePixelRingAroundTheCentrePixel) {
    useProgramWindow();
    services.drawCircle(0, 0, 95, 11);
    // Centre and radius are rounded separately: 320 + 114 is 434, while the world point (95, 0)
    // itself maps to column 433. The four points are the ring's extremes.
    for (const PixelPoint p : {PixelPoint{434, 240}, PixelPoint{206, 240}, PixelPoint{320, 126}, PixelPoint{320, 354}}) {
        EXPECT_EQ(pixel(p.x, p.y), 11) << p.x << "," << p.y;
    }
    // The pixels just outside and just inside the ring and its centre stay black, so the ring is
    // one pixel wide there and not filled.
    EXPECT_EQ(pixel(435, 240), 0);
    EXPECT_EQ(pixel(433, 240), 0);
    EXPECT_EQ(pixel(320, 240), 0);
    // The current point is the circle's centre, not a point on the ring.
    EXPECT_EQ(services.currentPoint(), (PixelPoint{320, 240}));
    // Every lit pixel lies within half a pixel of the ring, and the ring has no gaps.
    int lit = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            if (pixel(x, y) != 11) continue;
            ++lit;
            // 0.71 is just above half the diagonal of a pixel, the square root of 0.5.
            EXPECT_NEAR(std::hypot(x - 320, y - 240), 114, 0.71) << x << "," << y;
        }
    }
    // A closed ring of radius 114 takes about 8 * 114 / 1.414 = 645 pixels, one per step in each
    // of its eight octants. The bound of 608 lies a little below that, so larger gaps fail.
    EXPECT_GE(lit, 4 * 2 * 114 / 1.5);
}

TEST_F(ScreenTest, SmallMarkerAndZeroRadius) {
    useProgramWindow();
    services.drawCircle(95, 0, 1.9f, 15);  // radius 2 around (433, 240)
    EXPECT_EQ(pixel(435, 240), 15);
    EXPECT_EQ(pixel(431, 240), 15);
    EXPECT_EQ(pixel(433, 238), 15);
    EXPECT_EQ(pixel(433, 242), 15);
    EXPECT_EQ(pixel(433, 240), 0);
    // Radius 0 draws just the centre pixel; a negative radius is refused.
    services.drawCircle(0, 0, 0, 9);
    EXPECT_EQ(pixel(320, 240), 9);
    EXPECT_EQ(countPixels(9), 1);
    EXPECT_THROW(services.drawCircle(0, 0, -1, 9), UsageError);
}

// With its centre in the corner only a quarter of the ring is on the screen. Both its ends must be
// drawn and the pixels beyond the edges dropped.
TEST_F(ScreenTest, CircleOverTheEdgeDrawsItsVisiblePart) {
    usePixelWindow();
    services.drawCircle(0, 479, 10, 4);  // centred on pixel (0, 0)
    EXPECT_EQ(pixel(10, 0), 4);
    EXPECT_EQ(pixel(0, 10), 4);
    EXPECT_GT(countPixels(4), 10);
}

// The two ends in pixels; the test turns y into world coordinates.
struct LineCase {
    PixelPoint a, b;
};

// Draws in the pixel window, so world (x, 479 - y) is pixel (x, y).
TEST_F(ScreenTest, LinesIncludeBothEndsAndStayOnTheIdealLine) {
    usePixelWindow();
    const LineCase cases[] = {
        {{10, 10}, {10, 10}}, {{10, 10}, {60, 10}}, {{60, 20}, {10, 20}}, {{5, 5}, {5, 100}},
        {{0, 0}, {639, 479}}, {{100, 100}, {110, 103}}, {{110, 103}, {100, 100}},
        {{200, 50}, {197, 90}}, {{300, 300}, {250, 250}}, {{400, 10}, {600, 11}},
    };
    // Each line gets a clear screen, because the pixel count below is for that line alone.
    for (const LineCase& c : cases) {
        services.clearScreen();
        services.drawLine(float(c.a.x), float(479 - c.a.y), float(c.b.x), float(479 - c.b.y), 14);
        const int dx = std::abs(c.b.x - c.a.x), dy = std::abs(c.b.y - c.a.y);
        EXPECT_EQ(pixel(c.a.x, c.a.y), 14);
        EXPECT_EQ(pixel(c.b.x, c.b.y), 14);
        // One pixel for each step along the longer direction, and one for the start: (100, 100) to
        // (110, 103) takes 11. More would mean doubled corners, fewer would mean gaps. Equal ends
        // give a single pixel.
        EXPECT_EQ(countPixels(14), std::max(dx, dy) + 1) << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
        const double length = std::hypot(dx, dy);
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                // A line of one pixel has no direction, and its length of 0 would be divided by
                // below.
                if (pixel(x, y) != 14 || length == 0) continue;
                // The cross product of the line's direction and the vector from the pixel to its
                // start, divided by the length, is the distance from the pixel to the ideal line.
                const double distance =
                    std::abs(double(c.b.x - c.a.x) * (c.a.y - y) - double(c.a.x - x) * (c.b.y - c.a.y)) / length;
                EXPECT_LE(distance, 0.71) << x << "," << y;
            }
        }
    }
}

TEST_F(ScreenTest, LinesAreClippedPixelByPixel) {
    usePixelWindow();
    // Columns -100 to 100 are asked for and 0 to 100 are visible: 101 pixels.
    services.drawLine(-100, 479 - 240, 100, 479 - 240, 2);
    EXPECT_EQ(countPixels(2), 101);
    EXPECT_EQ(pixel(0, 240), 2);
    EXPECT_EQ(pixel(100, 240), 2);

    services.drawLine(-1e7f, 479 - 300, 1e7f, 479 - 300, 3);  // far ends cost nothing
    EXPECT_EQ(countPixels(3), screenWidth);

    // These coordinates are far beyond the range of an int, and still the line must come out as
    // invisible. The next line is an ordinary one, wholly to the right of column 639.
    services.drawLine(-1e30f, 1e30f, 1e30f, 2e30f, 5);  // entirely off screen
    services.drawLine(700, 0, 900, 300, 5);
    EXPECT_EQ(countPixels(5), 0);

    // A far-away end changes none of the visible pixels of a steep line.
    services.clearScreen();
    // From pixel (100, 0) to (300, 400), two rows down for each column. The second line starts at
    // (-9900, -20000) and has the same slope, so it passes through (100, 0) too and should show
    // the same pixels.
    services.drawLine(100, 479 - 0, 300, 479 - 400, 6);
    std::vector<int> near;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) near.push_back(pixel(x, y));
    services.clearScreen();
    services.drawLine(-9900, 479 + 20000, 300, 479 - 400, 6);
    int differing = 0, index = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) differing += pixel(x, y) != near[static_cast<std::size_t>(index++)];
    // A pixel that moves aside counts twice, once where it was and once where it is now, so the
    // limit of 16 allows 8 moved pixels in some 400 rows.
    EXPECT_LE(differing, 2 * 400 / 50);  // the far line crosses the same pixels up to rounding of its clipped start
}

TEST_F(ScreenTest, CurrentPointFollowsEveryDrawingCall) {
    usePixelWindow();
    services.drawLine(10, 479 - 10, 20, 479 - 30, 7);
    EXPECT_EQ(services.currentPoint(), (PixelPoint{20, 30}));
    // Starts at (20, 30), where the line before ended, and goes 20 columns to the right.
    services.drawLineTo(40, 479 - 30, 8);
    EXPECT_EQ(pixel(21, 30), 8);
    EXPECT_EQ(pixel(40, 30), 8);
    EXPECT_EQ(services.currentPoint(), (PixelPoint{40, 30}));
    services.plotPoint(-5, 479 - 50, 9);  // off screen: nothing drawn, point kept
    EXPECT_EQ(services.currentPoint(), (PixelPoint{-5, 50}));
    // Starts from the point off the screen. Had the plot moved the current point to the edge or
    // left it at (40, 30), the line would differ.
    services.drawLineTo(5, 479 - 50, 10);
    EXPECT_EQ(pixel(0, 50), 10);
    EXPECT_EQ(pixel(5, 50), 10);
    // Of columns -5 to 5 only 0 to 5 are visible.
    EXPECT_EQ(countPixels(10), 6);
    services.drawCircle(100, 479 - 100, 5, 1);
    EXPECT_EQ(services.currentPoint(), (PixelPoint{100, 100}));
    // Clearing also puts the current point back in the middle.
    services.clearScreen();
    EXPECT_EQ(services.currentPoint(), (PixelPoint{320, 240}));
}

TEST_F(ScreenTest, CallsWithoutColourUseTheTextColour) {
    usePixelWindow();
    services.setTextColour(12);
    services.plotPoint(1, 479 - 1);
    services.drawLine(10, 479 - 5, 20, 479 - 5);
    services.drawLineTo(20, 479 - 8);
    EXPECT_EQ(pixel(1, 1), 12);
    EXPECT_EQ(pixel(15, 5), 12);
    EXPECT_EQ(pixel(20, 8), 12);
    // The point, columns 10 to 20, and rows 6 to 8: the last line also covers row 5 at column 20,
    // which the second line has already lit.
    EXPECT_EQ(countPixels(12), 1 + 11 + 3);
}

// Colours run from 0 to 15, and each call that takes one must refuse others by itself.
TEST_F(ScreenTest, ColoursOutsideThePaletteStopTheProgram) {
    EXPECT_THROW(services.plotPoint(0, 0, 16), UsageError);
    EXPECT_THROW(services.drawLine(0, 0, 1, 1, -1), UsageError);
    EXPECT_THROW(services.drawLineTo(1, 1, 99), UsageError);
    EXPECT_THROW(services.drawCircle(0, 0, 1, 16), UsageError);
    EXPECT_THROW(services.setTextColour(16), UsageError);
    EXPECT_THROW(services.setTextColour(-1), UsageError);
    // The refused calls may leave no trace: the text colour is still the one from opening, and no
    // pixel has changed.
    EXPECT_EQ(services.textColour(), 15);
    EXPECT_EQ(countPixels(0), screenWidth * screenHeight);
}

TEST_F(ScreenTest, DrawingPersistsUntilClearedAndClearKeepsColourAndWindow) {
    useProgramWindow();
    services.plotPoint(0, 0, 4);
    services.plotPoint(95, 0, 0);  // plotting in 0 erases
    services.plotPoint(95, 0, 5);
    EXPECT_EQ(pixel(320, 240), 4);
    EXPECT_EQ(pixel(433, 240), 5);
    services.setTextColour(3);
    // Moves the cursor away from (1, 1), so that the check after clearing can tell whether it was
    // put back.
    services.moveCursor(5, 5);
    services.clearScreen();
    EXPECT_EQ(countPixels(0), screenWidth * screenHeight);
    EXPECT_EQ(services.textColour(), 3);
    EXPECT_EQ(services.cursorRow(), 1);
    EXPECT_EQ(services.cursorColumn(), 1);
    // The window has survived: the world's origin is still in the middle of the screen.
    EXPECT_EQ(services.toPixel(0, 0), (PixelPoint{320, 240}));
}

TEST_F(ScreenTest, ANewCanvasIsDamagedWhole) {
    // Taking damage changes the canvas, while services hands it out as const.
    Canvas& canvas = const_cast<Canvas&>(services.canvas());
    EXPECT_TRUE(canvas.damaged());
    std::vector<PixelRect> damage;
    canvas.takeDamage(damage);
    EXPECT_EQ(damage, std::vector<PixelRect>{PixelRect::whole()});
    EXPECT_FALSE(canvas.damaged());
    // `damage` still holds the whole screen from the first call, so this also shows that
    // takeDamage replaces what the vector held.
    canvas.takeDamage(damage);
    EXPECT_TRUE(damage.empty());
}

// The damage a present would push, after what `draw` did on a canvas whose
// damage was just taken.
TEST_F(ScreenTest, CanvasKeepsDamageInCellsAndAnUnchangedRedrawMarksNothing) {
    Canvas& canvas = const_cast<Canvas&>(services.canvas());
    usePixelWindow();
    // Turns a pixel into its world point in the pixel window.
    auto at = [](float x, float y) { return std::pair{x, 479 - y}; };
    // The cases run in this order on one canvas and build on one another: those that expect no
    // damage draw again what an earlier case left. Rectangles include their last row and column,
    // and cells are 2 by 2 pixels, so pixel (11, 5) damages columns 10 to 11 and rows 4 to 5.
    const struct {
        const char* what;
        std::function<void()> draw;
        std::vector<PixelRect> damage;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"one pixel, its cell", [&] { auto [x, y] = at(11, 5); services.plotPoint(x, y, 4); }, {{10, 4, 11, 5}}},
        {"the same pixel again", [&] { auto [x, y] = at(11, 5); services.plotPoint(x, y, 4); }, {}},
        {"two far apart on a row",
         [&] {
             // Two rectangles are expected, not one across the whole row.
             auto [x1, y1] = at(0, 9);
             auto [x2, y2] = at(639, 9);
             services.plotPoint(x1, y1, 2);
             services.plotPoint(x2, y2, 2);
         },
         {{0, 8, 1, 9}, {638, 8, 639, 9}}},
        {"a line, then the same line again",
         [&] {
             // The second drawing adds nothing, and the four cells below one another come out as
             // one rectangle.
             services.drawLine(100, 479 - 100, 100, 479 - 107, 3);
             services.drawLine(100, 479 - 100, 100, 479 - 107, 3);
         },
         {{100, 100, 101, 107}}},
        {"a line from off the left edge, its cells on the screen", [&] { services.drawLine(-50, 479 - 7, 5, 479 - 7, 2); },
         {{0, 6, 5, 7}}},
        {"the line in its own colour", [&] { services.drawLine(100, 479 - 100, 100, 479 - 107, 3); }, {}},
        {"a diagonal", [&] { services.drawLine(20, 479 - 20, 23, 479 - 23, 5); }, {{20, 20, 21, 21}, {22, 22, 23, 23}}},
        {"text, the cells of its glyphs",
         [&] {
             // Row 2, column 3 starts at pixel (16, 16); two glyphs of 8 by 16 reach to (31, 31).
             services.moveCursor(2, 3);
             services.printText("ab", false);
         },
         {{16, 16, 31, 31}}},
        {"text printed again as it stands",
         [&] {
             services.moveCursor(2, 3);
             services.printText("ab", false);
             // Drops whatever the first printing marked, so that only the second counts.
             canvas.discardDamage();
             services.moveCursor(2, 3);
             services.printText("ab", false);
         },
         {}},
        {"the whole screen", [&] { services.clearScreen(); }, {PixelRect::whole()}},
    };
    // A new canvas is damaged whole, which would hide what the first case does.
    canvas.discardDamage();
    std::vector<PixelRect> damage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.draw();
        EXPECT_EQ(canvas.damaged(), !c.damage.empty());
        canvas.takeDamage(damage);
        EXPECT_EQ(damage, c.damage);
        EXPECT_FALSE(canvas.damaged()) << "taking the damage leaves none";
    }
}

// A line drawn again as it stands writes only its pixels that other writes
// changed since. Against a plain model of the screen: random dots (many on
// the lines, sometimes more than a watch holds), the lines in other colours,
// a line across them from off the screen, text and clears, with three lines
// drawn again and again; after every call the pixels and the damage must be
// the model's.
TEST_F(ScreenTest, ALineDrawnAgainRestoresExactlyWhatWasOverwritten) {
    usePixelWindow();
    Canvas& canvas = const_cast<Canvas&>(services.canvas());
    struct Segment {
        PixelPoint a, b;
    };
    const Segment lines[] = {{{100, 400}, {540, 80}}, {{320, 20}, {330, 460}}, {{600, 240}, {40, 250}}};
    // The pixels of a line, as drawn on a clear screen of a screen of its own.
    auto pixelsOf = [](const Segment& l) {
        // The model takes a line's pixels from Services itself, so this test says nothing about
        // their shape. It checks whether drawing over older contents gives the same pixels as
        // drawing on a clear screen.
        HeadlessDevice scratchDevice;
        Services scratch{scratchDevice};
        scratch.openGraphicsScreen();
        scratch.setWorldWindow(0, 0, 639, 479);
        scratch.drawLine(float(l.a.x), float(479 - l.a.y), float(l.b.x), float(479 - l.b.y), 1);
        std::vector<PixelPoint> on;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (scratch.canvas().at(x, y) == 1) on.push_back({x, y});
        return on;
    };
    // Worked out once, before the loop, as each takes a screen of its own and a scan of all its
    // pixels.
    std::vector<std::vector<PixelPoint>> linePixels;
    for (const Segment& l : lines) linePixels.push_back(pixelsOf(l));
    const std::vector<PixelPoint> acrossPixels = pixelsOf({{-50, 300}, {700, 120}});

    // All 0, like the screen after opening; the damage is discarded below for the same start.
    std::vector<std::uint8_t> model(screenWidth * screenHeight, 0);
    auto modelSet = [&](PixelPoint p, int colour) { model[std::size_t(p.y * screenWidth + p.x)] = std::uint8_t(colour); };
    std::vector<PixelRect> damage;
    canvas.discardDamage();
    std::vector<std::uint8_t> before = model;
    // The fixed seed makes a failure come back at the same call. The remainder in pick gives the
    // same numbers with every standard library, which a std::uniform_int_distribution does not
    // promise.
    std::mt19937 random(1234);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int call = 0; call < 4000; ++call) {
        // Of 100 calls about 45 draw a line, 48 a dot and 4 text; dots along a line, the line
        // across and a clear come about once each.
        const int what = pick(100);
        std::string did;
        if (what < 45) {  // a line of the three, in its usual colour or once in a while another
            const int k = pick(3);
            // Mostly 3, 4 or 5 for the three lines, so that a line is often redrawn in the colour
            // it already has.
            const int colour = pick(10) == 0 ? 1 + pick(15) : 3 + k;
            const Segment& l = lines[k];
            services.drawLine(float(l.a.x), float(479 - l.a.y), float(l.b.x), float(479 - l.b.y), colour);
            for (const PixelPoint& p : linePixels[std::size_t(k)]) modelSet(p, colour);
            did = "line " + std::to_string(k) + " in " + std::to_string(colour);
        } else if (what < 93) {  // a dot, on a line or anywhere
            const auto& on = linePixels[std::size_t(pick(3))];
            // Half of the dots fall on a line on purpose, as few of those spread over the whole
            // screen would.
            const PixelPoint p = pick(2) ? on[std::size_t(pick(int(on.size())))] : PixelPoint{pick(640), pick(480)};
            const int colour = pick(16);
            services.plotPoint(float(p.x), float(479 - p.y), colour);
            modelSet(p, colour);
            did = "dot at " + std::to_string(p.x) + "," + std::to_string(p.y);
        } else if (what < 97) {  // text over the lines
            // Column 78 at most, so that both glyphs fit on the row.
            const int row = 1 + pick(30), column = 1 + pick(78);
            services.setTextColour(pick(16));
            services.moveCursor(row, column);
            services.printText("ab", false);
            // Copies the glyphs from the canvas, so their shape is not tested here. What is tested
            // is that they stay until something else overwrites them, and that their changes are
            // in the damage.
            for (int y = (row - 1) * 16; y < row * 16; ++y)
                for (int x = (column - 1) * 8; x < (column + 1) * 8; ++x) modelSet({x, y}, canvas.at(x, y));
            did = "text";
        } else if (what < 98) {  // more pixels of a line overwritten than a watch holds
            const auto& on = linePixels[std::size_t(pick(3))];
            // Every second pixel: the first line has 441, so 221 of them are set to black.
            for (std::size_t i = 0; i < on.size(); i += 2) {
                services.plotPoint(float(on[i].x), float(479 - on[i].y), 0);
                modelSet(on[i], 0);
            }
            did = "dots along a line";
        } else if (what < 99) {  // a line partly off the screen, across the three
            const int colour = pick(16);
            services.drawLine(-50, 479 - 300, 700, 479 - 120, colour);
            for (const PixelPoint& p : acrossPixels) modelSet(p, colour);
            did = "line across";        } else {
            services.clearScreen();
            std::fill(model.begin(), model.end(), std::uint8_t{0});
            did = "clear";
        }
        SCOPED_TRACE("call " + std::to_string(call) + ": " + did);
        int wrong = 0;
        // The damage as one flag for each cell, to look up pixels without searching the
        // rectangles.
        std::vector<std::uint8_t> damagedCell(Canvas::cellCount, 0);
        canvas.takeDamage(damage);
        for (const PixelRect& r : damage)
            for (int y = r.top; y <= r.bottom; ++y)
                for (int x = r.left; x <= r.right; ++x) damagedCell[std::size_t(y / 2 * Canvas::cellColumns + x / 2)] = 1;
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                const std::size_t i = std::size_t(y * screenWidth + x);
                // Differences are counted and asserted once a call, not for each of the 307200
                // pixels.
                wrong += canvas.at(x, y) != model[i];
                // Every changed pixel is in the damage; text may damage its whole glyph.
                wrong += model[i] != before[i] && !damagedCell[std::size_t(y / 2 * Canvas::cellColumns + x / 2)];
            }
        }
        ASSERT_EQ(wrong, 0);
        // The other direction: a damaged cell must hold at least one pixel that this call changed.
        // This catches a redraw that marks more than it writes.
        if (did != "text" && did != "clear") {  // those damage whole glyphs or the screen
            for (std::size_t c = 0; c < damagedCell.size(); ++c) {
                if (!damagedCell[c]) continue;
                const int x0 = int(c % Canvas::cellColumns) * 2, y0 = int(c / Canvas::cellColumns) * 2;
                bool changed = false;
                for (int y = y0; y < y0 + 2; ++y)
                    for (int x = x0; x < x0 + 2; ++x) changed |= model[std::size_t(y * screenWidth + x)] != before[std::size_t(y * screenWidth + x)];
                ASSERT_TRUE(changed) << "cell at " << x0 << "," << y0 << " damaged with nothing changed in it";
            }
        }
        // Damage is taken after every call, so the next one is compared with the screen as it is
        // now.
        before = model;
    }
}

}  // namespace
}  // namespace zeltravdos::test
