// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Settings from outside against the same keys pressed in a script: the
// same pictures at the same frames, the same stored values; refusals name
// the allowed values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/headless/runner.h"
#include "app/headless/script.h"
#include "scene/cycle_time.h"
#include "scene/start_settings.h"

namespace zeltravdos::test {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// One finished run. The runner is held by pointer, so a Shot can be returned and moved without the
// runner changing address. The canvas and program handed out are references into it, valid only
// while the Shot lives.
struct Shot {
    std::unique_ptr<headless::Runner> runner;
    const Canvas& canvas() const { return runner->services().canvas(); }
    const Program& program() const { return runner->program(); }
};

// Plays a script to its end on a fresh runner, with the given settings applied from outside. A
// refusal is reported as a failure but does not stop the run, so a mistyped value also shows up as
// a differing picture.
Shot run(const std::string& script, const Values& values = {}) {
    StartSettings settings;
    const std::string refusal = readStartSettings(values, settings);
    EXPECT_EQ(refusal, "");
    std::istringstream in(script);
    Shot r{std::make_unique<headless::Runner>(headless::parseScript(in), std::move(settings))};
    r.runner->run();
    return r;
}

// Script lines for pressing one key several times, with no polls between them: the caller must add
// enough polls afterwards for all of them to be read. Zero times gives an empty string.
std::string keys(const std::string& name, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "key " + name + "\n";
    return s;
}

// Leaves the start pages with two presses and two polls. Runs that skip the pages with direct=1
// begin with "polls 2" instead, so both sides have used the same number of polls when the settings
// start to matter.
const std::string startPages = "key F1\npolls 1\nkey F1\npolls 1\n";

int differingPixels(const Canvas& a, const Canvas& b) {
    int n = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

// Stricter than ==, with no tolerance: 0.0 and -0.0 count as different. A value from outside must
// come from the same arithmetic as the key presses, not merely land close to it.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Compares stored values as well as pixels, since a small difference in a float may not move any
// pixel yet. The bits are compared, and both numbers are printed on failure.
void expectSamePicture(const Shot& outside, const Shot& pressed) {
    EXPECT_EQ(differingPixels(outside.canvas(), pressed.canvas()), 0);
    const Program &a = outside.program(), &b = pressed.program();
    EXPECT_TRUE(sameBits(a.beta, b.beta)) << a.beta << " " << b.beta;
    EXPECT_TRUE(sameBits(a.slowLite, b.slowLite)) << a.slowLite << " " << b.slowLite;
    EXPECT_TRUE(sameBits(a.yArgDeg, b.yArgDeg)) << a.yArgDeg << " " << b.yArgDeg;
    EXPECT_TRUE(sameBits(a.yMod, b.yMod)) << a.yMod << " " << b.yMod;
    EXPECT_EQ(a.cycleCount, b.cycleCount);
    EXPECT_EQ(a.traceColour, b.traceColour);
}

// The press counts start from the program's defaults. For yarg that is -60 in steps of 3, so 110
// presses of Right give -60 + 330 = 270. Zero presses means the value is the default, and giving
// it must change nothing.
struct Case {
    const char* name;
    const char* value;
    const char* key;  // the key that reaches it, pressed `presses` times
    int presses;
};

// Each setting at its limits and in between, in the spellings a teacher types.
const Case cases[] = {
    {"vc", "0.6", "+", 12},       {"vc", ".60", "+", 12},       {"vc", "+0.600", "+", 12},
    {"vc", "0.9", "+", 18},       {"vc", "-0.9", "-", 18},      {"vc", "-0.05", "-", 1},
    {"vc", "0", "+", 0},          {"slowlite", "1500", "*", 1}, {"slowlite", "11391", "*", 6},
    {"slowlite", "8", "/", 12},   {"slowlite", "88", "/", 6},   {"yarg", "0", "Right", 20},
    {"yarg", "270", "Right", 110}, {"yarg", "357", "Right", 139}, {"yarg", "-357", "Left", 99},
    {"yarg", "-90", "Left", 10},  {"ymod", "1", "Up", 8},       {"ymod", "1.21", "Up", 10},
    {"ymod", "0.09", "Down", 17}, {"ymod", "0.42", "Down", 1},  {"standpunt", "bewegend", "Space", 1},
    {"standpunt", "rust", "Space", 0}, {"view", "2d", "0", 1},  {"view", "3d", "0", 0},
    {"lorentz", "1", "Enter", 1}, {"spoor", "1", ".", 1},       {"spoor", "0", ".", 0},
};

TEST(StartSettings, EachSettingIsTheSamePictureAsItsKeys) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        // Mid-cycle and, for tracing, into the next cycles too.
        const std::string after = "polls " + std::to_string(c.presses + 2600) + "\n";
        // Both runs get the same number of polls after the start pages: one for each key press and
        // 2600 more. For yarg 357 that is 139 + 2600 = 2739.
        const Shot outside = run("polls 2\n" + after, {{"direct", "1"}, {c.name, c.value}});
        const Shot pressed = run(startPages + keys(c.key, c.presses) + after);
        expectSamePicture(outside, pressed);
    }
}

TEST(StartSettings, AllTogetherInTheirFixedOrderWithTheStartPagesShown) {
    // Deliberately not in the order of the key presses below: the settings have to be applied in
    // their own fixed order, whatever order they are given in.
    const Values values{{"spoor", "1"}, {"vc", "0.3"}, {"vc", "0.6"},  // the later v/c counts
                        {"ymod", "1"},  {"yarg", "270"}, {"view", "2d"}, {"lorentz", "1"},
                        {"standpunt", "bewegend"}, {"slowlite", "667"}};
    const std::string after = "polls 5000\n";
    const Shot outside = run(startPages + after, values);
    const Shot pressed = run(startPages + keys("Space", 1) + keys("0", 1) + keys("Enter", 1) + keys("/", 1) +
                            keys("Right", 110) + keys("Up", 8) + keys("+", 12) + keys(".", 1) + after);
    expectSamePicture(outside, pressed);
    // Equal pictures alone would also pass if both runs had ignored the switches, so this checks
    // that they really took effect.
    EXPECT_TRUE(outside.program().tracing && outside.program().showLorentz && !outside.program().view3D);
}

TEST(StartSettings, AKeyTypedMeanwhileComesAfterThem) {
    // The dot is already waiting when the settings are applied, yet must be read after the twelve
    // presses that v/c 0.6 stands for, as in the pressed run.
    const Shot outside = run("polls 2\nkey .\npolls 700\n", {{"direct", "1"}, {"vc", "0.6"}});
    const Shot pressed = run(startPages + keys("+", 12) + keys(".", 1) + "polls 700\n");
    expectSamePicture(outside, pressed);
    EXPECT_TRUE(outside.program().tracing);
}

TEST(StartSettings, RefusalsNameTheAllowedValues) {
    const struct {
        const char* name;
        const char* value;
        const char* message;
    } refused[] = {
        {"vc", "0.62", "--vc \"0.62\": v/c takes -0.90 to 0.90 in steps of 0.05"},
        {"vc", "0.95", "--vc \"0.95\": v/c takes -0.90 to 0.90 in steps of 0.05"},
        {"vc", "0.6.0", "--vc \"0.6.0\": v/c takes -0.90 to 0.90 in steps of 0.05"},
        {"vc", "6e-1", "--vc \"6e-1\": v/c takes -0.90 to 0.90 in steps of 0.05"},
        {"vc", "", "--vc \"\": v/c takes -0.90 to 0.90 in steps of 0.05"},
        {"yarg", "360", "--yarg \"360\": the y axis angle takes -357 to 357 in steps of 3"},
        {"yarg", "1", "--yarg \"1\": the y axis angle takes -357 to 357 in steps of 3"},
        {"slowlite", "1001",
         "--slowlite \"1001\": SlowLite (play slowness) takes 8 to 11391, a factor 1.5 apart: 8, 12, 17, 26, 39, "
         "59, 88, 132, 198, 296, 444, 667, 1000, 1500, 2250, 3375, 5063, 7594, 11391"},
        {"ymod", "0.5",
         "--ymod \"0.5\": the y axis length takes 0.09 to 1.21, a factor 1.1 apart: 0.09, 0.10, 0.11, 0.12, 0.14, "
         "0.15, 0.16, 0.18, 0.20, 0.22, 0.24, 0.26, 0.29, 0.32, 0.35, 0.39, 0.42, 0.47, 0.51, 0.56, 0.62, 0.68, "
         "0.75, 0.83, 0.91, 1.00, 1.10, 1.21"},
        {"view", "3D", "--view \"3D\": the view takes 3d or 2d"},
        {"standpunt", "moving", "--standpunt \"moving\": the viewpoint takes rust or bewegend"},
        {"spoor", "on", "--spoor \"on\": tracing takes 0 or 1"},
        {"direct", "2", "--direct \"2\": skipping the start pages takes 0 or 1"},
        {"t", "1.26", "--t \"1.26\": the moment, paused there takes t from -1.25 to 1.25 at v/c 0.60, to 2 decimals"},
        {"t", "0.125", "--t \"0.125\": the moment, paused there takes t from -1.25 to 1.25 at v/c 0.60, to 2 decimals"},
        {"t", "", "--t \"\": the moment, paused there takes t from -1.25 to 1.25 at v/c 0.60, to 2 decimals"},
    };
    for (const auto& r : refused) {
        StartSettings settings;
        // A marker entry: if a refused line added keys or cleared the list, the size would no
        // longer be 1.
        settings.keys.emplace_back("untouched");
        // A valid v/c goes first, so a refusal must also discard what was accepted before it. It
        // also fixes the range in the messages for t: at v/c 0.60 the limit is 1 / sqrt(1 - 0.36)
        // = 1.25.
        EXPECT_EQ(readStartSettings({{"vc", "0.6"}, {r.name, r.value}}, settings), r.message);
        EXPECT_EQ(settings.keys.size(), 1U) << "a refused line sets nothing";
    }
}

// The values a number setting's lines of --help give: "A to B in steps of
// S" or the list of all, wrapped over lines of their own.
std::vector<double> helpValues(const std::string& name) {
    std::istringstream help(startSettingsHelp());
    std::string text;
    bool inIt = false;
    for (std::string line; std::getline(help, line);) {
        // A line opening with two dashes starts a new setting, and other lines continue the
        // current one. The space after the name keeps a longer name with the same beginning from
        // matching.
        if (line.starts_with("  --")) inIt = line.starts_with("  --" + name + " ");
        // The added space keeps words of wrapped lines apart, and gives the %c below a character
        // to read after the last number.
        if (inIt) text += line + " ";
    }
    text = text.substr(text.find(": ") + 2);
    std::vector<double> values;
    double low = 0, high = 0, step = 0;
    char end = 0;
    // Only the range form fills all four fields. A list such as "8, 12, 17" stops after the first
    // number and is read word by word below.
    if (std::sscanf(text.c_str(), "%lf to %lf in steps of %lf%c", &low, &high, &step, &end) == 4) {
        // Multiplying from the low end avoids adding up rounding errors, and the small margin
        // keeps the last value: -0.90 to 0.90 by 0.05 gives 37 values.
        for (int i = 0; low + i * step <= high + 1e-9; ++i) values.push_back(low + i * step);
        return values;
    }
    std::istringstream list(text);
    // stod stops at the comma, so "12," reads as 12.
    for (std::string word; list >> word;) values.push_back(std::stod(word));
    return values;
}

TEST(StartSettings, HelpListsTheValuesEachSettingTakes) {
    for (const char* name : {"vc", "slowlite", "yarg", "ymod"}) {
        SCOPED_TRACE(name);
        const std::vector<double> values = helpValues(name);
        // The checks past both ends need two values, one to start from and one for the distance.
        ASSERT_GE(values.size(), 2U);
        // set returns something that tests false when it accepts the value. A new builder each
        // time keeps one value from affecting the next.
        const auto takes = [&](double v) { return !StartSettingsBuilder().set(name, std::to_string(v)); };
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_TRUE(takes(values[i])) << values[i];
            if (i > 0) {
                // Halfway between neighbours must be refused, such as 10 between 8 and 12, so the
                // help leaves no accepted value out there.
                EXPECT_FALSE(takes((values[i - 1] + values[i]) / 2)) << "between " << values[i - 1] << " and " << values[i];
            }
        }
        // One step beyond each end, by the distance of the last two values there: for v/c -0.95
        // and 0.95, for slowlite 4 and 15188.
        EXPECT_FALSE(takes(2 * values[0] - values[1]));
        EXPECT_FALSE(takes(2 * values.back() - values[values.size() - 2]));
    }
}

// A moment: step mode at the frame nearest it, as its key and the steps
// pressed reach it, whatever order the address gives the settings in.
TEST(StartSettings, AMomentIsStepModeAtItsFrame) {
    // One poll after each press, so that each step is read and shown before the next.
    const auto steps = [](int frames) {
        std::string s;
        for (int i = 0; i < frames; ++i) s += "key s\npolls 1\n";
        return s;
    };
    const struct {
        Values values;
        std::string keys;  // the settings' keys and the step key, read one a frame
        // At the default v/c of 0 the cycle starts at t = -1, frame 0, and t = -0.5 is frame 500:
        // 0.001 a frame.
        int frames;        // the frame then stepped to
    } moments[] = {
        {{{"t", "0"}, {"vc", "0.6"}}, keys("+", 12), 1000},
        {{{"t", "-.5"}}, "", 500},
        {{{"vc", "0.6"}, {"t", "0.50"}, {"standpunt", "bewegend"}}, keys("Space", 1) + keys("+", 12), 1500},
        {{{"t", "-1"}, {"spoor", "1"}}, keys(".", 1), 0},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.frames);
        Values values = m.values;
        values.emplace_back("direct", "1");
        // The long wait shows that the moment holds: the program must still stand at the same
        // frame after 5000 more polls.
        const Shot outside = run("polls 2\npolls 5000\n", values);
        // One line for each key, so the newlines count the presses. Twelve presses of + need 13
        // polls, the last for the step key that follows them.
        const int typed = int(std::count(m.keys.begin(), m.keys.end(), '\n'));
        const Shot pressed = run(startPages + m.keys + "key s\npolls " + std::to_string(typed + 1) + "\n" + steps(m.frames));
        expectSamePicture(outside, pressed);
        EXPECT_EQ(outside.program().stepKey, KeyText("s"));
        EXPECT_TRUE(sameBits(outside.program().time, pressed.program().time));
        const Program& p = outside.program();
        const std::vector<float> times = frameTimes(p.gammaLength, p.timeStep);
        // Ends the test before the index below could run past the list.
        ASSERT_GT(times.size(), std::size_t(m.frames));
        // Ties the paused time to the frame list itself, so two runs stopped at the same wrong
        // frame would still fail.
        EXPECT_TRUE(sameBits(times[std::size_t(m.frames)], p.time));
    }
}

// Paused in step mode, the query carries the moment, and reopens it.
TEST(StartSettings, TheQueryOfAPauseCarriesItsMoment) {
    const Shot paused = run("polls 2\npolls 5000\n", {{"direct", "1"}, {"vc", "0.6"}, {"t", "-0.75"}});
    const std::string query = settingsQuery(paused.program(), true);
    // The values come back in the query's own form, v/c with two decimals and the moment last,
    // whatever order they were given in.
    EXPECT_EQ(query, "vc=0.60&direct=1&t=-0.75");
    const Shot reopened = run("polls 2\npolls 5000\n", {{"vc", "0.60"}, {"direct", "1"}, {"t", "-0.75"}});
    expectSamePicture(reopened, paused);
}

TEST(StartSettings, TheQueryOfARunReopensItsPicture) {
    // From the defaults: seven steps of 0.05 down to -0.35, five of 3 degrees from -60 to -75,
    // ymod 0.47 to 0.42, 0.39 and 0.35, slowlite 1000 to 1500 and 2250.
    const std::string pressedKeys = keys("-", 7) + keys("Left", 5) + keys("Down", 3) + keys("*", 2) + keys("Space", 1) +
                                    keys("0", 1) + keys("Enter", 1) + keys(".", 1);
    const Shot pressed = run(startPages + pressedKeys + "polls 900\n");
    const std::string query = settingsQuery(pressed.program(), true);
    // direct=1 appears although this run went through the start pages: it comes from the second
    // argument, not from how the run was started.
    EXPECT_EQ(query, "vc=-0.35&slowlite=2250&yarg=-75&ymod=0.35&standpunt=bewegend&view=2d&lorentz=1&spoor=1&direct=1");
    Values values;
    std::istringstream parts(query);
    // Splits at each & and then at the first =, giving the name and value pairs that run takes.
    for (std::string part; std::getline(parts, part, '&');) {
        values.emplace_back(part.substr(0, part.find('=')), part.substr(part.find('=') + 1));
    }
    const Shot reopened = run("polls 2\npolls 900\n", values);
    expectSamePicture(reopened, pressed);
    // Settings still at their defaults are left out, so an untouched run without the direct flag
    // gives an empty query.
    EXPECT_EQ(settingsQuery(run("polls 3000\n").program(), false), "");
}

}  // namespace
}  // namespace zeltravdos::test
