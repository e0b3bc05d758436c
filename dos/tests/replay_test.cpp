// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// A frame of the cycle drawn again over the canvas as the cycle began is
// the picture of step mode begun at the cycle's first frame and stepped to
// that frame, and the loop goes on from there as from a frame it stepped to.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/device.h"
#include "platform/services.h"
#include "scene/program.h"

namespace zeltravdos::test {
namespace {

struct Stop {};

// The start settings' keys, then a wait that `onWait` ends (or stops);
// the canvas kept as each cycle began, as the page's device keeps it.
class ReplayDevice final : public Device {
public:
    std::function<void()> onWait;
    std::vector<std::uint8_t> head;
    Canvas* canvas = nullptr;

    void showScreen(Canvas& c) override { canvas = &c; }
    KeyText pollKey() override { return {}; }
    void waitForKeyPress() override { onWait(); }
    std::int32_t hundredthsSinceMidnight() override { return 0; }
    void playLimitTone() override {}
    void waitForNextFrame() override {}
    void cycleBegins(std::int64_t) override { head.assign(canvas->row(0), canvas->row(0) + screenWidth * screenHeight); }

    void showHead() {
        std::memcpy(canvas->mutableRow(0), head.data(), head.size());
        canvas->markDamaged(PixelRect::whole());
    }
};

struct Scene {
    ReplayDevice device;
    Services services{device};
    Program program{services};
    std::vector<std::uint8_t> pixels() const {
        return {services.canvas().row(0), services.canvas().row(0) + screenWidth * screenHeight};
    }
};

// Settings' keys typed ahead: v/c 0.6 traced, step mode at the first frame
// and `steps` steps; `atWait` at the first real wait.
void runTo(Scene& r, int steps, bool moving, const std::function<void()>& atWait) {
    r.program.startSettings.skipStartPages = true;
    if (moving) r.program.startSettings.keys.emplace_back(" ");
    r.program.startSettings.keys.insert(r.program.startSettings.keys.end(), 12, KeyText("+"));
    r.program.startSettings.keys.emplace_back(".");
    r.program.startSettings.keys.insert(r.program.startSettings.keys.end(), std::size_t(steps) + 1, KeyText("s"));
    r.device.onWait = atWait;
    try {
        r.program.run();
    } catch (const Stop&) {
    }
}

std::vector<std::uint8_t> steppedTo(int frame, bool moving) {
    Scene r;
    std::vector<std::uint8_t> shown;
    runTo(r, frame, moving, [&] {
        shown = r.pixels();
        throw Stop{};
    });
    return shown;
}

TEST(Replay, AFrameDrawnAgainIsTheFrameSteppedTo) {
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "seen from the moving frame" : "seen from the rest frame");
        const auto at300 = steppedTo(300, moving), at700 = steppedTo(700, moving), at701 = steppedTo(701, moving);
        ASSERT_FALSE(at300.empty());
        ASSERT_NE(at300, at700);
        Scene r;
        int waits = 0;
        float timeAt700 = 0;
        std::vector<std::uint8_t> back300, forth700, after;
        runTo(r, 1200, moving, [&] {
            if (++waits == 1) {
                r.device.showHead();
                r.program.replayFrames(300);
                back300 = r.pixels();
                r.device.showHead();
                r.program.replayFrames(700);
                forth700 = r.pixels();
                timeAt700 = r.program.time;
                r.services.typeAhead({KeyText("s")});  // one step on, as the step key gives it
                return;
            }
            after = r.pixels();
            throw Stop{};
        });
        EXPECT_TRUE(back300 == at300);
        EXPECT_TRUE(forth700 == at700);
        EXPECT_TRUE(after == at701);
        EXPECT_EQ(r.program.stepKey, KeyText("s"));
        EXPECT_GT(r.program.time, timeAt700);
    }
}

}  // namespace
}  // namespace zeltravdos::test
