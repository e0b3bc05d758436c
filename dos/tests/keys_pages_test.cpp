// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The text pages with their blinking prompt, the command keys with their
// limits, and step mode, driven through scripts.
#include <string>

#include "tests/program_fixture.h"

namespace zeltravdos::test {
namespace {

struct Line {
    int row, column;
    std::string text;
    int colour;
};

class PageTest : public ProgramTest {
protected:
    template <std::size_t N>
    void expectPage(const Line (&lines)[N], std::initializer_list<int> emptyRows) {
        for (const Line& l : lines) {
            EXPECT_EQ(text(l.row, l.column, int(l.text.size())), l.text) << "row " << l.row;
            EXPECT_EQ(runColour(l.row, l.column, int(l.text.size())), l.colour) << "row " << l.row << " col " << l.column;
        }
        for (const int row : emptyRows) EXPECT_EQ(runColour(row, 1, 80), 0) << "row " << row << " is not empty";
    }
};

const std::string credits = "zeltrav-team 2026: heruitgave voor klas en thuis";
const std::string prompt = "-> toets F1 = verdergaan, ESC = END";

TEST_F(PageTest, LegendPage) {
    run("");  // the page is drawn and its prompt polls
    const Line lines[] = {
        {3, 20, "RELATIVITEIT :  zeltrav 2D/3D ", 15},
        {4, 1, "Bewegende lichtklokken als stralen in 2D-ruimte en kegels in 3D-ruimtetijd", 3},
        {6, 1, "                   DISPLAY:", 15},
        {7, 1, "    ______         x't' assen bewegend stelsel van lichtklok", 3},
        {8, 1, "   :::::", 6},
        {8, 9, ":::::", 7},
        {8, 14, ":     lichtstralenfront 2D,", 14},
        {9, 1, "   ::::", 6},
        {9, 8, "::::::", 7},
        {9, 14, ":     ", 14},
        {9, 20, "lichtkegels 3D (=tracing lichtstralen)", 7},
        {10, 1, "    ______         snijvlak en -kromme lichtkegels heen/terug", 5},
        {11, 1, "    ------         Lorentzvervormingen (lengte, tijd) indien getoond", 1},
        {24, 20, "CREDITS:", 15},
        {25, 20, credits, 12},
        {27, 17, prompt, 11},
    };
    expectPage(lines, {1, 2, 5, 12, 13, 18, 23, 26, 28, 29, 30});
    EXPECT_EQ(runColour(8, 14 + 27, 40), 0);
}

TEST_F(PageTest, ControlsPage) {
    run("key F1\npolls 1\n");
    const Line lines[] = {
        {3, 20, "RELATIVITEIT :  zeltrav 2D/3D ", 15},
        {4, 1, "Bewegende lichtklokken als stralen in 2D-ruimte en kegels in 3D-ruimtetijd", 3},
        {6, 1, "                   CONTROLETOETSEN:", 15},
        {7, 1, "   '+' ........... snelheidsverhouding v/c verhogen met +0.05", 2},
        {8, 1, "   '-' ........... snelheidsverhouding v/c verlagen met -0.05", 2},
        {9, 1, "   '*' ........... afspeelsnelheid lichtstralen verkleinen ('SlowLite')", 2},
        {10, 1, "   '/' ........... afspeelsnelheid lichtstralen vergroten  ('SlowLite')", 2},
        {11, 1, "   '0' ........... toggel 3D/2D : (xyt)=Minkowsky / (xy)=ruimtelijk", 2},
        {12, 1, "   '.' ........... toggel lichtstralen tracen (=lichtkegel) On / Off", 2},
        {13, 1, "   ENTER ......... toggel Lorentzvervormingen tonen On / Off", 2},
        {14, 1, "   SPATIE ........ toggel standpunt ruststelsel / bewegend stelsel", 2},
        {15, 1, "   pijl LEFT ..... draai projectie y-as naar links", 2},
        {16, 1, "   pijl RIGHT .... draai projectie y-as naar rechts", 2},
        {17, 1, "   pijl UP ....... maak projectie y-as langer", 2},
        {18, 1, "   pijl DOWN ..... maak projectie y-as korter", 2},
        {19, 1, "   F1 ............ dit menu tonen en verder", 2},
        {20, 1, "   ESCAPE ........ END", 2},
        {24, 20, "CREDITS:", 15},
        {25, 20, credits, 12},
        {27, 17, prompt, 11},
    };
    expectPage(lines, {1, 2, 5, 21, 22, 23, 26, 28, 29, 30});
}

struct BlinkCase {
    std::string script;
    int colour;
};

// The virtual clock advances 1 ms a poll and starts at noon.
TEST_F(ProgramTest, PromptBlinksEveryHalfSecondAndOtherKeysRestartIt) {
    const BlinkCase cases[] = {
        {"polls 499\n", 11},
        {"polls 500\n", 3},
        {"polls 999\n", 3},
        {"polls 1000\n", 11},
        {"polls 300\nkey a\npolls 1\npolls 198\n", 11},
        {"polls 300\nkey a\npolls 1\npolls 199\n", 11},  // without the key it would have turned
        {"polls 300\nkey a\npolls 1\npolls 499\n", 3},
        {"polls 300\nkey Enter\npolls 1\nkey F2\npolls 1\npolls 497\n", 11},
        {"polls 300\nkey Enter\npolls 1\nkey F2\npolls 1\npolls 498\n", 3},
        {"clock 86399.8\npolls 1\npolls 400\n", 3},
        {"clock 86399.8\npolls 1\npolls 600\n", 11},  // across midnight it keeps alternating
        {"clock 86399.8\npolls 1\npolls 1100\n", 3},
    };
    run("polls 1\n");
    const Canvas first = canvas();
    for (const BlinkCase& c : cases) {
        run(c.script);
        EXPECT_EQ(runColour(27, 17, int(prompt.size())), c.colour) << c.script;
        EXPECT_EQ(text(27, 17, int(prompt.size())), prompt);
        // The rest of the legend page stays as it was.
        int differing = 0;
        for (int y = 0; y < screenHeight; ++y) {
            if (y / 16 == 26) continue;
            for (int x = 0; x < screenWidth; ++x) differing += canvas().at(x, y) != first.at(x, y);
        }
        EXPECT_EQ(differing, 0) << c.script;
    }
}

TEST_F(ProgramTest, PagesContinueOnlyWithF1AndEndWithEsc) {
    run("key a\npolls 1\nkey Enter\npolls 1\nkey Esc\npolls 1\n");
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.polls, 3);
    run("clock 86399.9\npolls 1\npolls 200\nkey F1\npolls 1\nkey Esc\npolls 1\n");  // across midnight too
    EXPECT_TRUE(outcome.ended);
    run(throughStartPages);
    EXPECT_FALSE(outcome.ended);
    EXPECT_EQ(program().time, -95.0f);  // in the first frame
    run(throughStartPages + "polls 50\nkey Esc\npolls 1\n");
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(ProgramTest, F1DuringTheAnimationShowsTheKeyListInTheLabelsColour) {
    run(throughStartPages + presses("Space", 1) + "polls 10\nkey F1\npolls 1\n");
    EXPECT_EQ(text(7, 1, 20), "   '+' ........... s");
    EXPECT_EQ(runColour(3, 20, 30), 11);  // the title in the moving viewpoint's colour
    EXPECT_EQ(runColour(4, 1, 40), 3);
    run(throughStartPages + "polls 10\nkey F1\npolls 1\n");
    EXPECT_EQ(runColour(3, 20, 30), 15);
    // F1 again: the animation starts a new cycle on a cleared screen.
    run(throughStartPages + "polls 10\nkey F1\npolls 1\nkey F1\npolls 1\n");
    EXPECT_EQ(program().time, -95.0f);
    EXPECT_EQ(runColour(7, 1, 80), 0);
    EXPECT_EQ(text(1, 1, 9), "standpunt");
}

struct KeyCase {
    std::string keys;
    float beta, slowLite, yArgDeg, yMod;
    int beeps;
};

TEST_F(ProgramTest, CommandKeysAndTheirLimits) {
    const float yMod0 = 0.4665073f;
    const KeyCase cases[] = {
        {presses("+", 18), 0.90000015f, 1000, -60, yMod0, 0},
        {presses("+", 19), 0.90000015f, 1000, -60, yMod0, 0},
        {presses("-", 18), -0.90000015f, 1000, -60, yMod0, 0},
        {presses("-", 19), -0.90000015f, 1000, -60, yMod0, 0},
        {presses("+", 3) + presses("-", 3), 7.4505806e-09f, 1000, -60, yMod0, 0},
        {presses("*", 6), 0, 11390.625f, -60, yMod0, 0},
        {presses("*", 7), 0, 11390.625f, -60, yMod0, 1},
        {presses("/", 12), 0, 7.7073474f, -60, yMod0, 0},
        {presses("/", 13), 0, 7.7073474f, -60, yMod0, 1},
        {presses("/", 15), 0, 7.7073474f, -60, yMod0, 3},
        {presses("Right", 20), 0, 1000, 0, yMod0, 0},
        {presses("Right", 21), 0, 1000, 3, yMod0, 0},
        {presses("Right", 139), 0, 1000, 357, yMod0, 0},
        {presses("Right", 140), 0, 1000, 0, yMod0, 0},
        {presses("Left", 99), 0, 1000, -357, yMod0, 0},
        {presses("Left", 100), 0, 1000, 0, yMod0, 0},
        {presses("Left", 101), 0, 1000, -3, yMod0, 0},
        {presses("Right", 20) + presses("Left", 1), 0, 1000, -3, yMod0, 0},
        {presses("Up", 8), 0, 1000, -60, 1.0f, 0},
        {presses("Up", 10), 0, 1000, -60, 1.21000004f, 0},
        {presses("Up", 11), 0, 1000, -60, 1.21000004f, 0},
        {presses("Down", 17), 0, 1000, -60, 0.0922959447f, 0},
        {presses("Down", 18), 0, 1000, -60, 0.0922959447f, 0},
    };
    for (const KeyCase& c : cases) {
        run(throughStartPages + c.keys);
        const Program& p = program();
        SCOPED_TRACE(c.keys.substr(0, 20));
        EXPECT_EQ(p.beta, c.beta);
        EXPECT_EQ(p.slowLite, c.slowLite);
        EXPECT_EQ(p.yArgDeg, c.yArgDeg);
        EXPECT_EQ(p.yMod, c.yMod);
        EXPECT_EQ(outcome.beeps, c.beeps);
        EXPECT_TRUE(p.stepKey.empty());
        EXPECT_EQ(p.time, -p.gammaLength);  // every command key starts a new cycle
    }
    run(throughStartPages + presses("-", 3) + presses("+", 3));  // a negative residue
    EXPECT_EQ(program().beta, -7.4505806e-09f);
    EXPECT_EQ(program().gamma, 1.0f);
    EXPECT_EQ(text(1, 34, 9), "v/c: -.00");
    run(throughStartPages + presses("Up", 10));
    EXPECT_EQ(text(28, 45, 34), "y-as:  -60\xF8 [Lt,Rt],  1.21 [Up,Dn]");
}

// A setting key clears the screen even where it changes nothing.
TEST_F(ProgramTest, SettingKeysClearTheScreenAlsoAtTheirLimits) {
    const struct {
        const char* key;
        int toLimit;
        int frames;  // traced before the press, inside one cycle
    } cases[] = {{"+", 18, 1500}, {"-", 18, 1500}, {"Up", 10, 1500}, {"Down", 17, 1500}, {"*", 6, 1500}, {"/", 12, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string atLimit = throughStartPages + presses(c.key, c.toLimit) + presses(".", 1);
        // The same settings reached with nothing traced yet: what a cleared screen shows.
        run(atLimit + presses(c.key, 1));
        const Canvas fresh = canvas();
        run(atLimit + "polls " + std::to_string(c.frames) + "\n" + presses(c.key, 1));
        int differing = 0;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) differing += pixel(x, y) != fresh.at(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(ProgramTest, StepModeStepsOneFramePerPressOfItsKey) {
    const std::string message = "zelfde toets = STEP, andere = doorgaan" + std::string(37, ' ');
    run(throughStartPages + "polls 99\nkey a\npolls 1\n");  // read at frame 100, then waits
    const Program& p = program();
    EXPECT_EQ(p.stepKey, "a");
    EXPECT_EQ(text(1, 1, 78), message + "[.]");  // the end of the status row stays
    EXPECT_EQ(runColour(1, 1, 75), 15);
    EXPECT_EQ(inkColour(1, 76), 7);
    const float paused = p.time;
    EXPECT_EQ(outcome.polls, 2 + 100);

    for (const int steps : {1, 2, 5}) {
        std::string script = throughStartPages + "polls 99\nkey a\npolls 1\n";
        for (int k = 0; k < steps; ++k) script += "key a\npolls 1\n";
        run(script);
        EXPECT_EQ(program().stepKey, "a");
        EXPECT_EQ(outcome.polls, 2 + 100 + steps);
        float t = paused;
        for (int k = 0; k < steps; ++k) t = float(t + program().timeStep);
        EXPECT_EQ(program().time, t) << steps << " steps";
    }
}

TEST_F(ProgramTest, StepModeMessageInTheMovingViewpointsColour) {
    run(throughStartPages + presses("Space", 1) + "key a\npolls 1\n");
    EXPECT_EQ(runColour(1, 1, 75), 11);
}

struct StepCase {
    std::string keys;  // after step mode was entered with "a" at the first frame
    bool stepping;
    bool newCycle;
    float beta;
    std::int64_t polls;
};

TEST_F(ProgramTest, StepModeTable) {
    const std::string intoStepMode = throughStartPages + "key a\npolls 1\n";
    const StepCase cases[] = {
        // stepping, a command key: applied after one more frame, then a new running cycle
        {"key +\npolls 1\n", false, true, 0.05f, 4},
        // stepping, another key: step mode left, a new cycle
        {"key b\npolls 1\n", false, true, 0, 4},
        // a modifier ends the pause, queues nothing: the frames run on, still stepping
        {"press\npolls 10\n", true, false, 0, 13},
        // ... until the step key pauses it again
        {"press\npolls 10\nkey a\npolls 1\n", true, false, 0, 14},
        // F1 in step mode: the key list, then a new running cycle
        {"key F1\npolls 1\nkey F1\npolls 1\n", false, true, 0, 5},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.keys);
        run(intoStepMode + c.keys);
        const Program& p = program();
        EXPECT_EQ(p.stepKey.empty(), !c.stepping);
        EXPECT_EQ(p.time == -p.gammaLength, c.newCycle);
        EXPECT_EQ(p.beta, c.beta);
        EXPECT_EQ(outcome.polls, c.polls);
        EXPECT_FALSE(outcome.ended);
    }
    run(intoStepMode + "key a\npolls 1\nkey Esc\npolls 1\n");
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.polls, 5);
}

TEST_F(ProgramTest, LeavingStepModeWithAnotherKeyDoesNotClear) {
    const std::string toFrame300 = throughStartPages + "polls 299\nkey a\npolls 1\n";
    run(toFrame300 + "key a\npolls 1\n");  // one step: the dots of frame 301
    const std::vector<float> u = program().rayU, v = program().rayV;
    run(toFrame300 + "key b\npolls 1\n");  // frame 301, then a new cycle without a clear
    int yellow = 0;
    for (std::size_t i = 0; i < u.size(); ++i) yellow += at(u[i], v[i]) == 14;
    EXPECT_GE(yellow, 30);  // nothing erased the dots of frame 301
    EXPECT_EQ(program().time, -95.0f);
}

}  // namespace
}  // namespace zeltravdos::test
