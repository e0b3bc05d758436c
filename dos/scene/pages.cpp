// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The legend page and the key list, each ending in the blinking prompt.
#include <cmath>
#include <cstdint>

#include "platform/numeric.h"
#include "scene/program.h"
#include "scene/texts.h"

namespace zeltravdos {

namespace {

constexpr double blinkSeconds = 0.5;
constexpr double secondsPerDay = 86400;

}  // namespace

void Program::printCredits() {
    s_.moveCursor(24, 20);
    s_.setTextColour(vga::white);
    s_.printText(text(Text::creditsHeading), true);
    s_.moveCursor(25, 20);
    s_.setTextColour(vga::lightRed);
    s_.printText(text(Text::credits), true);
}

// Both pages start alike: the title in the colour in effect, the subtitle,
// an empty row, then white.
void Program::printPageHeader() {
    s_.clearScreen();
    s_.moveCursor(3, 20);
    s_.printText(text(Text::title), true);
    s_.setTextColour(vga::cyan);
    s_.printText(text(Text::subtitle), true);
    s_.printText("", true);
    s_.setTextColour(vga::white);
}

void Program::showLegendScreen() {
    printPageHeader();
    s_.printText(text(Text::legendHeading), true);
    s_.setTextColour(vga::cyan);
    s_.printText(text(Text::legendAxes), true);
    s_.setTextColour(vga::brown);
    s_.printText("   :::::", false);
    s_.setTextColour(vga::lightGrey);
    s_.printText(":::::", false);
    s_.setTextColour(vga::yellow);
    s_.printText(text(Text::legendFront), true);
    s_.setTextColour(vga::brown);
    s_.printText("   ::::", false);
    s_.setTextColour(vga::lightGrey);
    s_.printText("::::::", false);
    s_.setTextColour(vga::yellow);
    s_.printText(":     ", false);
    s_.setTextColour(vga::lightGrey);
    s_.printText(text(Text::legendCones), true);
    s_.setTextColour(vga::magenta);
    s_.printText(text(Text::legendCut), true);
    s_.setTextColour(vga::blue);
    s_.printText(text(Text::legendLorentz), true);
    s_.setTextColour(vga::white);
    s_.printText("", true);
    printCredits();
    waitForContinueKey();
}

void Program::showControlsScreen() {
    printPageHeader();
    s_.printText(text(Text::controlsHeading), true);
    s_.setTextColour(vga::green);
    for (const Text line : {Text::controlFaster, Text::controlSlower, Text::controlSlowerLight, Text::controlFasterLight,
                            Text::controlView, Text::controlTracing, Text::controlLorentz, Text::controlFrame,
                            Text::controlLeft, Text::controlRight, Text::controlLonger, Text::controlShorter,
                            Text::controlHelp, Text::controlEnd}) {
        s_.printText(text(line), true);
    }
    printCredits();
    waitForContinueKey();
}

// Blinks the prompt between colours 11 and 3 every half second until the key
// in `key` (F1) is pressed; Esc ends the program; other keys restart the half second.
void Program::waitForContinueKey() {
    blinkColour = vga::lightCyan;
    waitKey.clear();
    for (;;) {
        s_.setTextColour(roundToInteger(blinkColour));
        s_.moveCursor(27, 17);
        s_.printText(text(Text::prompt), true);
        blinkStart = s_.secondsSinceMidnight();
        // The hundredth of the next colour change, for the device's waits.
        const auto blinkEnd = static_cast<std::int32_t>(
            std::fmod(std::ceil((double(blinkStart) + blinkSeconds) * 100), secondsPerDay * 100));
        for (;;) {
            double elapsed = double(s_.secondsSinceMidnight()) - blinkStart;
            if (elapsed < 0) elapsed += secondsPerDay;  // the clock passed midnight
            if (elapsed >= blinkSeconds) {
                blinkColour = roundToInteger(blinkColour) == vga::lightCyan ? vga::cyan : vga::lightCyan;
                break;
            }
            waitKey = s_.pollKey();
            if (waitKey.empty()) {
                s_.idleUntil(blinkEnd);
                continue;
            }
            if (waitKey == keyEsc) s_.endProgram();
            if (waitKey == key) {
                waitKey.clear();
                s_.clearScreen();
                s_.setTextColour(vga::white);
                return;
            }
            break;  // any other key: print the prompt again, a new half second
        }
    }
}

}  // namespace zeltravdos
