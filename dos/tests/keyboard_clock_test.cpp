// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <stdexcept>

#include "platform/errors.h"
#include "tests/screen_fixture.h"

namespace zeltravdos::test {
namespace {

using KeyboardTest = ScreenTest;

// Runs the keyboard, clock and tone calls of services against a device whose key presses and clock
// the tests control. Presses queue up and each poll takes out at most one key text. A poll also
// moves the clock on by 1 ms, so the clock test passes time by polling rather than by sleeping.
TEST_F(KeyboardTest, PollNeverWaitsAndHandsOutOneKeyTextPerPoll) {
    EXPECT_EQ(services.pollKey(), "");
    device.press(KeyText(keyLeft));
    device.press("+");
    device.press("+");
    const KeyText left = services.pollKey();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], '\0');
    EXPECT_EQ(left[1], 'K');
    EXPECT_EQ(services.pollKey(), "+");
    EXPECT_EQ(services.pollKey(), "+");
    EXPECT_EQ(services.pollKey(), "");
    EXPECT_EQ(device.polls(), 5);
}

TEST_F(KeyboardTest, KeyTextsCompareByLengthAndBytes) {
    EXPECT_NE(KeyText(keyF1), KeyText(";"));
    // The F1 text starts with a zero byte, so a comparison that stopped there, as C strings do,
    // would take it for empty.
    EXPECT_NE(KeyText(keyF1), KeyText(""));
    EXPECT_EQ(KeyText(keyF1), extendedKey(';'));
    EXPECT_EQ(KeyText(keyEsc), KeyText(1, char(27)));
    EXPECT_EQ(KeyText(keyEnter), KeyText(1, char(13)));
}

TEST_F(KeyboardTest, WaitEndsAtTheNextKeyDownAndLeavesItQueued) {
    device.press("a");
    device.press("a");
    EXPECT_EQ(services.pollKey(), "a");  // the second stays queued
    int rounds = 0;
    // Called on each round of the wait. The first two rounds press nothing, so the key already
    // queued must not count as the awaited press.
    device.onWait = [&] {
        if (++rounds == 3) device.press("a");  // the third press ends the wait
    };
    services.waitForKeyPress();
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(services.pollKey(), "a");
    EXPECT_EQ(services.pollKey(), "a");
    EXPECT_EQ(services.pollKey(), "");
}

TEST_F(KeyboardTest, ModifierEndsAWaitWithoutQueuingAnything) {
    device.onWait = [&] { device.press(); };
    services.waitForKeyPress();
    EXPECT_EQ(device.queuedKeys(), 0u);
    EXPECT_EQ(services.pollKey(), "");
}

TEST_F(KeyboardTest, WaitWithNothingToComeFailsInsteadOfHanging) {
    EXPECT_THROW(services.waitForKeyPress(), std::runtime_error);
}

TEST_F(KeyboardTest, ClockReadsHundredthsAndWrapsAtMidnight) {
    EXPECT_FLOAT_EQ(services.secondsSinceMidnight(), 43200.0f);
    for (int i = 0; i < 15; ++i) services.pollKey();  // 1 ms each
    EXPECT_FLOAT_EQ(services.secondsSinceMidnight(), 43200.01f);
    // Five polls, 5 ms, short of midnight reads as 86399.99; the six polls below end 1 ms past it,
    // which reads as 0.
    device.setClock(HeadlessDevice::ticksPerDay - 5 * HeadlessDevice::ticksPerPoll);
    EXPECT_FLOAT_EQ(services.secondsSinceMidnight(), 86399.99f);
    const float before = services.secondsSinceMidnight();
    for (int i = 0; i < 6; ++i) services.pollKey();
    EXPECT_FLOAT_EQ(services.secondsSinceMidnight(), 0.0f);
    EXPECT_LT(services.secondsSinceMidnight() - before, 0.0f);
    EXPECT_THROW(device.setClock(-1), UsageError);
}

TEST_F(KeyboardTest, BeepsAreCountedAndTakeATwelfthOfASecond) {
    // From zero the reading is the tones' own length: three twelfths make 0.25.
    device.setClock(0);
    services.playLimitTone();
    services.playLimitTone();
    services.playLimitTone();
    EXPECT_EQ(device.beeps(), 3);
    EXPECT_FLOAT_EQ(services.secondsSinceMidnight(), 0.25f);
}

}  // namespace
}  // namespace zeltravdos::test
