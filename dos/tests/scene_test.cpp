// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The program's cycles as they land on the screen, driven through scripts.
// Unless said otherwise the program sits in the first frame of a cycle,
// when the rays are all at the emission event.
#include <cmath>
#include <string>

#include "tests/program_fixture.h"

namespace zeltravdos::test {
namespace {

constexpr double R = 95;

TEST_F(ProgramTest, StartSequenceSetsTheInitialStateInSinglePrecision) {
    run(throughStartPages);
    EXPECT_FALSE(outcome.ended);
    EXPECT_EQ(outcome.polls, 2);  // one F1 per start page; the frame's poll ended the script
    const Program& p = program();
    EXPECT_EQ(p.pi, 3.1415927f);
    EXPECT_EQ(p.yMod, 0.4665073f);
    EXPECT_EQ(p.yArgDeg, -60.0f);
    EXPECT_FLOAT_EQ(p.yU, 0.2332536f);
    EXPECT_FLOAT_EQ(p.yV, -0.4040072f);
    EXPECT_EQ(p.gamma, 1.0f);
    EXPECT_EQ(p.gammaLength, 95.0f);
    EXPECT_EQ(p.gammaBetaLength, 0.0f);
    EXPECT_EQ(p.slowLite, 1000.0f);
    EXPECT_EQ(p.rayIndexMax, 36.0f);
    EXPECT_EQ(p.windowScale, 100.0f);
    EXPECT_EQ(p.ringX.size(), 37u);
    EXPECT_EQ(p.rayV.size(), 37u);
    EXPECT_TRUE(p.key.empty());
    EXPECT_TRUE(p.stepKey.empty());
    EXPECT_EQ(p.time, -95.0f);
    EXPECT_EQ(p.timeStep, 0.095f);
}

TEST_F(ProgramTest, StatusRowsAtTheFirstCycle) {
    run(throughStartPages);
    EXPECT_EQ(text(1, 1, 80), "standpunt: ruststelsel [SPATIE]  v/c: 0.00 [+,-]  view: xyt [0] spoor: Off [.]  ");
    EXPECT_EQ(runColour(1, 1, 33), 15);
    EXPECT_EQ(runColour(1, 34, 17), 11);
    EXPECT_EQ(runColour(1, 51, 14), 10);
    EXPECT_EQ(runColour(1, 65, 14), 7);
    EXPECT_EQ(text(28, 1, 78), "Lorentz: Off [ENTER]  SlowLite: 1000 [*,/]  y-as:  -60\xF8 [Lt,Rt],  0.47 [Up,Dn]");
    EXPECT_EQ(runColour(28, 1, 22), 1);
    EXPECT_EQ(runColour(28, 23, 22), 14);
    EXPECT_EQ(runColour(28, 45, 34), 15);
}

// The rows show every setting and keep their width; a toggle pressed twice is back where it was.
TEST_F(ProgramTest, StatusRowsFollowTheSettings) {
    const std::string defaultRow28 = "Lorentz: Off [ENTER]  SlowLite: 1000 [*,/]  y-as:  -60\xF8 [Lt,Rt],  0.47 [Up,Dn]  ";
    const struct {
        std::string keys;
        int row1Colour;
        std::string row1, row28;  // all 80 columns
    } cases[] = {
        {presses("Space", 1) + presses("-", 3) + presses("0", 1) + presses(".", 1) + presses("Enter", 1) +
             presses("*", 1) + presses("Left", 2) + presses("Down", 1),
         11, "standpunt: bew.stelsel [SPATIE]  v/c: -.15 [+,-]  view: xy  [0] spoor: On  [.]  ",
         "Lorentz: On  [ENTER]  SlowLite: 1500 [*,/]  y-as:  -66\xF8 [Lt,Rt],  0.42 [Up,Dn]  "},
        {presses("Space", 2) + presses("0", 2) + presses(".", 2) + presses("Enter", 2), 15,
         "standpunt: ruststelsel [SPATIE]  v/c: 0.00 [+,-]  view: xyt [0] spoor: Off [.]  ", defaultRow28},
        {presses("Space", 1) + presses("0", 1) + presses("-", 18), 11,  // 2D: no line crosses the rows
         "standpunt: bew.stelsel [SPATIE]  v/c: -.90 [+,-]  view: xy  [0] spoor: Off [.]  ", defaultRow28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row1);
        run(throughStartPages + c.keys);
        EXPECT_EQ(text(1, 1, 80), c.row1);
        EXPECT_EQ(runColour(1, 1, 33), c.row1Colour);
        EXPECT_EQ(text(28, 1, 80), c.row28);
    }
}

TEST_F(ProgramTest, DefaultSceneIn3D) {
    run(throughStartPages);
    const Program& p = program();
    const double yU = p.yU, yV = p.yV;
    // Axes: x to +-200, t to +-100 (beyond the t' world line, which ends at 95).
    EXPECT_EQ(at(150, 0), 7);
    EXPECT_EQ(at(-199, 0), 7);
    EXPECT_EQ(at(210, 0), 0);
    EXPECT_EQ(at(0, 98), 7);
    EXPECT_EQ(at(0, -98), 7);
    EXPECT_EQ(at(0, 103), 0);
    // Unit ticks in white (those on x lie under the world lines of the moving frame).
    EXPECT_EQ(at(4.75, R), 15);
    EXPECT_EQ(at(-4.75, -R), 15);
    // The moving frame coincides with the rest frame: vertical dark grey world
    // lines at u = +-95 up to v = +-95, the cyan x' axis on the x axis.
    EXPECT_EQ(at(R, 50), 8);
    EXPECT_EQ(at(-R, -50), 8);
    EXPECT_EQ(at(R, 100), 0);
    EXPECT_EQ(at(50, 0), 3);
    EXPECT_EQ(at(-50, 0), 3);
    // The y axis towards the lower right: grey half, white half.
    EXPECT_TRUE(near(0.5 * R * yU, 0.5 * R * yV, 15));
    EXPECT_TRUE(near(-0.5 * R * yU, -0.5 * R * yV, 7));
    // Labels.
    EXPECT_EQ(text(16, 72, 1), "x");
    EXPECT_EQ(inkColour(16, 72), 7);
    EXPECT_EQ(text(14, 72, 2), "x'");
    EXPECT_EQ(runColour(14, 72, 2), 11);
    EXPECT_EQ(text(5, 40, 5), "t  t'");
    EXPECT_EQ(inkColour(5, 40), 7);
    EXPECT_EQ(runColour(5, 43, 2), 11);
    EXPECT_EQ(text(25, 72, 5), "y, y'");
    EXPECT_EQ(runColour(25, 72, 5), 15);
    // The first frame: every ray on the emission event (0, -95), the centre
    // dot over it in the label's colour, the t' world line in cyan.
    EXPECT_EQ(at(0, -R), 15);
    EXPECT_EQ(at(0, 0), 3);
    EXPECT_EQ(at(0, 50), 3);
}

TEST_F(ProgramTest, RingAndCutPlane) {
    run(throughStartPages + presses("+", 12));  // v/c 0.6
    const Program& p = program();
    const double yU = p.yU, yV = p.yV, g = p.gamma, b = p.beta;
    // At the first frame every vertex of the ring has been re-plotted in the
    // trace colour (0), between them the ring is magenta.
    for (std::size_t i = 0; i <= 36; ++i) {
        const double u = p.ringX[i] + p.ringY[i] * yU, v = p.ringT[i] + p.ringY[i] * yV;
        EXPECT_EQ(at(u, v), 0) << "ring vertex " << i;
        if (i == 0) continue;
        const double pu = p.ringX[i - 1] + p.ringY[i - 1] * yU, pv = p.ringT[i - 1] + p.ringY[i - 1] * yV;
        EXPECT_TRUE(near((u + pu) / 2, (v + pv) / 2, 5)) << "ring between " << i - 1 << " and " << i;
    }
    EXPECT_NEAR(p.ringX[0], 118.75, 1e-4);
    EXPECT_NEAR(p.ringT[0], 71.25, 1e-4);
    EXPECT_NEAR(p.ringX[18], -118.75, 1e-4);
    EXPECT_NEAR(p.ringT[18], -71.25, 1e-4);
    // The cut plane: the edge at y = +R light magenta, the others magenta.
    const double Au = R * g, Av = R * g * b, Bu = R * yU, Bv = R * yV;
    EXPECT_TRUE(near(0.5 * Au + Bu, 0.5 * Av + Bv, 13));
    EXPECT_TRUE(near(-0.5 * Au + Bu, -0.5 * Av + Bv, 13));
    EXPECT_TRUE(near(0.5 * Au - Bu, 0.5 * Av - Bv, 5));
    EXPECT_TRUE(near(-0.5 * Au - Bu, -0.5 * Av - Bv, 5));
    EXPECT_TRUE(near(Au, Av, 5));    // the side from A - B to A + B
    EXPECT_TRUE(near(-Au, -Av, 5));  // and from -A + B to -A - B
}

TEST_F(ProgramTest, TwoDimensionalView) {
    run(throughStartPages + presses("0", 1) + presses("Enter", 1));
    const Program& p = program();
    EXPECT_EQ(text(1, 51, 12), "view: xy  [0");
    EXPECT_EQ(at(150, 0), 7);
    EXPECT_EQ(at(R, 4.75), 15);
    EXPECT_EQ(at(0, 98), 0);     // no t axis
    EXPECT_EQ(at(4.75, R), 0);   // no t ticks
    EXPECT_EQ(at(R, 50), 0);     // no world lines
    EXPECT_EQ(at(0, -R), 0);     // nothing on the t axis, no Lorentz figures
    EXPECT_EQ(at(R, 0), 0);      // ring vertex 0, re-plotted in black
    EXPECT_EQ(text(5, 40, 5), "     ");
    EXPECT_EQ(text(16, 72, 1), "x");
    EXPECT_EQ(text(14, 72, 2), "x'");
    EXPECT_EQ(text(25, 72, 5), "y, y'");
    // The cut plane is the rectangle 2R by 2R; the centre stays at the origin,
    // its track a single pixel under the dot.
    const double Bu = R * p.yU, Bv = R * p.yV;
    EXPECT_TRUE(near(0.5 * R + Bu, Bv, 13));
    EXPECT_TRUE(near(0.5 * R - Bu, -Bv, 5));
    EXPECT_EQ(at(0, 0), 15);
    EXPECT_EQ(p.centreV, 0.0f);
}

struct SpeedCase {
    const char* keys;
    int presses;
    const char* label;
};

TEST_F(ProgramTest, MovingFrameAtSeveralSpeeds) {
    const SpeedCase cases[] = {
        {"+", 12, "t : -1.25 tot +1.25"},
        {"-", 12, "t : -1.25 tot +1.25"},
        {"+", 4, "t : -1.02 tot +1.02"},
        {"+", 18, "t : -2.29 tot +2.29"},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " x" + std::to_string(c.presses));
        run(throughStartPages + presses(c.keys, c.presses));
        const Program& p = program();
        EXPECT_EQ(text(5, 1, 19), c.label);
        EXPECT_EQ(runColour(5, 1, 19), 15);
        const double g = p.gamma, G = p.gammaLength, Gb = p.gammaBetaLength;
        EXPECT_NEAR(G, R * g, 1e-4);
        // World lines of x' = -1 and +1 cross v = 0 at u = -+R/gamma with slope beta.
        for (const double x0 : {-R / g, R / g}) {
            EXPECT_GE(shareAlong(x0 - Gb, -G, x0 + Gb, G, 8), 0.75) << x0;
            EXPECT_LE(shareAlong(x0 - Gb, G, x0 + Gb, -G, 8), 0.25) << "leaning the wrong way";
            if (G < 200) {
                EXPECT_EQ(at(x0 + Gb, G), 8);  // both ends inside the window
                EXPECT_EQ(at(x0 - Gb, -G), 8);
            }
        }
        // The x' axis (cyan) from (-G, -Gb) to (G, Gb).
        EXPECT_GE(shareAlong(-G, -Gb, G, Gb, 3), 0.8);
    }
}

TEST_F(ProgramTest, VeryFastFrameIsClippedAtTheWindow) {
    run(throughStartPages + presses("+", 18) + presses("Enter", 1));
    const Program& p = program();
    EXPECT_EQ(p.beta, 0.90000015f);
    EXPECT_NEAR(p.gamma, 2.2942, 1e-4);
    const double g = p.gamma, G = p.gammaLength, Gb = p.gammaBetaLength;
    EXPECT_GT(G, 200);
    // The world lines run out of the window at the top and the bottom.
    const double top = 199.5, uTop = R / g + Gb * top / G;
    EXPECT_GE(shareAlong(R / g, 0, uTop, top, 8), 0.5);  // crowded by the ring and the x' axis
    EXPECT_GE(shareAlong(-R / g, 0, -R / g - Gb * top / G, -top, 8), 0.5);
    // The x' axis stays inside: it runs to (217.9, 196.1).
    EXPECT_LT(G, 266.666);
    EXPECT_LT(Gb, 200);
    EXPECT_GE(shareAlong(-G, -Gb, G, Gb, 3), 0.75);
    // Lorentz figures whose ends lie outside: the time dilation line from
    // (0, R) up the t axis in light cyan, the blue line towards (450, 500).
    EXPECT_EQ(at(0, 150), 11);
    EXPECT_TRUE(near(0.2 * 450, R + 0.2 * (500 - R), 1));
}

TEST_F(ProgramTest, LorentzFigures) {
    run(throughStartPages + presses("+", 12) + presses("Enter", 1));
    const Program& p = program();
    const double g = p.gamma, b = p.beta, G = p.gammaLength, Gb = p.gammaBetaLength;
    const double g2 = g * g;
    EXPECT_TRUE(markerAt(R, 0, 15));
    EXPECT_TRUE(markerAt(R, R * b, 15));
    EXPECT_TRUE(markerAt(G, Gb, 11));
    EXPECT_TRUE(markerAt(0, G, 11));
    EXPECT_TRUE(markerAt(Gb, G, 11));
    EXPECT_TRUE(markerAt(0, R, 15));
    EXPECT_TRUE(markerAt(R * g2 * b, R * g2, 15));
    EXPECT_EQ(at(R, 0.5 * R * b), 1);                                      // 7: x = 1 from t = 0 to t' = 0
    EXPECT_TRUE(near(0.5 * Gb, G, 1));                                      // 10: equal time t = gamma
    EXPECT_TRUE(near(0.5 * R * g2 * b, R + 0.5 * (R * g2 - R), 1));         // 13: equal t' through (0, R)
    EXPECT_EQ(at(0, 0.5 * (R + G)), 11);                                    // 15: time dilation
    EXPECT_TRUE(near(0.5 * (Gb + R * g2 * b), 0.5 * (G + R * g2), 15));     // 16
    EXPECT_TRUE(near(0.5 * (R + G), 0.5 * (R * b + Gb), 15));                // 5
    // Without Lorentz figures none of the blue lines is there.
    run(throughStartPages + presses("+", 12));
    EXPECT_EQ(at(R, 0.5 * R * b), 0);
    EXPECT_FALSE(near(0.5 * Gb, G, 1));
}

struct ViewpointCase {
    const char* keys;
    const char* label;
    int colour;
};

TEST_F(ProgramTest, TimeRangeLabelAndCentreDotColour) {
    const ViewpointCase cases[] = {
        {"", "t : -1.00 tot +1.00", 15},
        {"key Space\npolls 1\n", "t': -1.00 tot +1.00", 11},
        {"key +\npolls 1\nkey +\npolls 1\nkey Space\npolls 1\n", "t': -1.00 tot +1.00", 11},
    };
    for (const ViewpointCase& c : cases) {
        SCOPED_TRACE(c.keys);
        run(throughStartPages + c.keys + "polls 500\n");
        EXPECT_EQ(text(5, 1, 19), c.label);
        EXPECT_EQ(runColour(5, 1, 19), c.colour);
        const Program& p = program();
        EXPECT_FLOAT_EQ(p.centreU, p.beta * p.time);
        EXPECT_EQ(p.centreV, p.time);
        EXPECT_EQ(at(p.centreU, p.centreV), c.colour);
    }
}

// In the rest-frame viewpoint every front point is on a light cone: outbound
// at distance t + T from the emission event, returning at T - t from the return event.
TEST_F(ProgramTest, RestFrameFrontsLieOnTheLightCones) {
    for (const int frame : {1, 300, 420, 1000, 1500, 1999}) {
        SCOPED_TRACE(frame);
        run(throughStartPages + presses("+", 12) + "polls " + std::to_string(frame - 1) + "\n");
        const Program& p = program();
        const double t = p.time, T = p.gammaLength, X = p.gammaBetaLength;
        int yellow = 0;
        for (std::size_t i = 0; i <= 36; ++i) {
            const double y = (p.rayV[i] - t) / p.yV, x = p.rayU[i] - y * p.yU;
            if (p.ringT[i] > t) {
                EXPECT_NEAR(std::hypot(x + X, y), t + T, 0.05) << "ray " << i << " outbound";
            } else {
                EXPECT_NEAR(std::hypot(x - X, y), T - t, 0.05) << "ray " << i << " returning";
            }
            yellow += at(p.rayU[i], p.rayV[i]) == 14;
        }
        if (frame > 1 && frame < 1900) {  // apart from the centre dot, which is drawn over them
            EXPECT_GE(yellow, 30);
        }
    }
}

// In the moving-frame viewpoint every ray is at the same fraction of its path.
TEST_F(ProgramTest, MovingFrameFrontsShareTheirFraction) {
    for (const int frame : {1, 400, 999, 1001, 1700}) {
        SCOPED_TRACE(frame);
        run(throughStartPages + presses("+", 12) + presses("Space", 1) + "polls " + std::to_string(frame - 1) + "\n");
        const Program& p = program();
        const double t = p.time, T = p.gammaLength, X = p.gammaBetaLength;
        for (std::size_t i = 0; i <= 36; ++i) {
            const double ringU = p.ringX[i] + p.ringY[i] * p.yU, ringV = p.ringT[i] + p.ringY[i] * p.yV;
            double fromU = -X, fromV = -T, toU = ringU, toV = ringV, s = (t + T) / T;
            if (t >= 0) {
                fromU = ringU, fromV = ringV, toU = X, toV = T, s = t / T;
            }
            EXPECT_NEAR(p.rayU[i], fromU + s * (toU - fromU), 0.02) << "ray " << i;
            EXPECT_NEAR(p.rayV[i], fromV + s * (toV - fromV), 0.02) << "ray " << i;
        }
    }
}

struct CycleLengthCase {
    std::string keys;
    int frames;
};

TEST_F(ProgramTest, FramesPerCycle) {
    const CycleLengthCase cases[] = {
        {"", 2000},
        {presses("+", 12), 2000},  // T = 118.75000763 in single precision
        {presses("/", 12), 16},
        {presses("*", 1), 3001},
    };
    for (const CycleLengthCase& c : cases) {
        SCOPED_TRACE(c.frames);
        run(throughStartPages + c.keys + "polls " + std::to_string(c.frames - 1) + "\n");
        const Program& p = program();
        EXPECT_LE(p.time, p.timeEnd);
        EXPECT_GT(float(p.time + p.timeStep), p.timeEnd);  // the last frame
        EXPECT_EQ(p.framesInCycle(), c.frames);  // as the devices are told at the cycle's start
        if (c.frames == 16) {
            EXPECT_NEAR(p.time / p.gammaLength, 0.946, 0.001);
        }
        run(throughStartPages + c.keys + "polls " + std::to_string(c.frames) + "\n");
        EXPECT_EQ(program().time, -program().gammaLength);  // the next cycle's first frame
    }
}

TEST_F(ProgramTest, TraceColoursOverCycles) {
    // The "." toggle ends its cycle; each later cycle of 2000 frames chooses the next colour.
    const float expected[] = {8, 6, 8, 0, 8};
    for (int cycles = 0; cycles < 5; ++cycles) {
        run(throughStartPages + presses(".", 1) + "polls " + std::to_string(2000 * cycles) + "\n");
        EXPECT_EQ(program().traceColour, expected[cycles]) << "cycle " << cycles;
        EXPECT_EQ(program().cycleCount, float((cycles + 1) % 4));
    }
    // Half way through a dark grey cycle the rays' earlier places are dark grey.
    run(throughStartPages + presses(".", 1) + "polls 500\n");
    const Program& p = program();
    const double t = p.time - 2 * p.timeStep, T = p.gammaLength;  // two frames back
    EXPECT_TRUE(near(t + T, t, 8));  // ray 0, outbound along +x at (t + T, 0, t)
    // Tracing off again keeps the count, and every cycle erases.
    run(throughStartPages + presses(".", 2) + "polls 2000\n");
    EXPECT_EQ(program().traceColour, 0.0f);
    EXPECT_EQ(program().cycleCount, 1.0f);
}

TEST_F(ProgramTest, UndisturbedCycleDrawsOverThePreviousOne) {
    run(throughStartPages + presses(".", 1) + "polls 2000\n");  // a traced cycle, then the next one's first frame
    // The traced cone stays: ray 9 (towards +y) was traced in dark grey along its path.
    const Program& p = program();
    int grey = 0;
    for (int k = 1; k < 10; ++k) {
        const double s = k / 10.0, y = s * R;
        grey += near(y * p.yU, -R + s * R + y * p.yV, 8);
    }
    EXPECT_GE(grey, 7);
    EXPECT_EQ(text(1, 65, 14), "spoor: On  [.]");
}

}  // namespace
}  // namespace zeltravdos::test
