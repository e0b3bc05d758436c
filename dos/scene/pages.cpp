// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The legend page and the key list, each ending in the blinking prompt.
#include <cmath>
#include <cstdint>

#include "platform/numeric.h"
#include "scene/program.h"

namespace zeltravdos {

namespace {

constexpr std::string_view title = "RELATIVITEIT :  zeltrav 2D/3D ";
constexpr std::string_view subtitle = "Bewegende lichtklokken als stralen in 2D-ruimte en kegels in 3D-ruimtetijd";
constexpr std::string_view credits = "zeltrav-team 2026: heruitgave voor klas en thuis";
constexpr std::string_view prompt = "-> toets F1 = verdergaan, ESC = END";
constexpr double blinkSeconds = 0.5;
constexpr double secondsPerDay = 86400;

}  // namespace

void Program::printCredits() {
    s_.moveCursor(24, 20);
    s_.setTextColour(vga::white);
    s_.printText("CREDITS:", true);
    s_.moveCursor(25, 20);
    s_.setTextColour(vga::lightRed);
    s_.printText(credits, true);
}

// Both pages start alike: the title in the colour in effect, the subtitle,
// an empty row, then white.
void Program::printPageHeader() {
    s_.clearScreen();
    s_.moveCursor(3, 20);
    s_.printText(title, true);
    s_.setTextColour(vga::cyan);
    s_.printText(subtitle, true);
    s_.printText("", true);
    s_.setTextColour(vga::white);
}

void Program::showLegendScreen() {
    printPageHeader();
    s_.printText("                   DISPLAY:", true);
    s_.setTextColour(vga::cyan);
    s_.printText("    ______         x't' assen bewegend stelsel van lichtklok", true);
    s_.setTextColour(vga::brown);
    s_.printText("   :::::", false);
    s_.setTextColour(vga::lightGrey);
    s_.printText(":::::", false);
    s_.setTextColour(vga::yellow);
    s_.printText(":     lichtstralenfront 2D,", true);
    s_.setTextColour(vga::brown);
    s_.printText("   ::::", false);
    s_.setTextColour(vga::lightGrey);
    s_.printText("::::::", false);
    s_.setTextColour(vga::yellow);
    s_.printText(":     ", false);
    s_.setTextColour(vga::lightGrey);
    s_.printText("lichtkegels 3D (=tracing lichtstralen)", true);
    s_.setTextColour(vga::magenta);
    s_.printText("    ______         snijvlak en -kromme lichtkegels heen/terug", true);
    s_.setTextColour(vga::blue);
    s_.printText("    ------         Lorentzvervormingen (lengte, tijd) indien getoond", true);
    s_.setTextColour(vga::white);
    s_.printText("", true);
    printCredits();
    waitForContinueKey();
}

void Program::showControlsScreen() {
    printPageHeader();
    s_.printText("                   CONTROLETOETSEN:", true);
    s_.setTextColour(vga::green);
    for (const std::string_view line : {
             "   '+' ........... snelheidsverhouding v/c verhogen met +0.05",
             "   '-' ........... snelheidsverhouding v/c verlagen met -0.05",
             "   '*' ........... afspeelsnelheid lichtstralen verkleinen ('SlowLite')",
             "   '/' ........... afspeelsnelheid lichtstralen vergroten  ('SlowLite')",
             "   '0' ........... toggel 3D/2D : (xyt)=Minkowsky / (xy)=ruimtelijk",
             "   '.' ........... toggel lichtstralen tracen (=lichtkegel) On / Off",
             "   ENTER ......... toggel Lorentzvervormingen tonen On / Off",
             "   SPATIE ........ toggel standpunt ruststelsel / bewegend stelsel",
             "   pijl LEFT ..... draai projectie y-as naar links",
             "   pijl RIGHT .... draai projectie y-as naar rechts",
             "   pijl UP ....... maak projectie y-as langer",
             "   pijl DOWN ..... maak projectie y-as korter",
             "   F1 ............ dit menu tonen en verder",
             "   ESCAPE ........ END",
         }) {
        s_.printText(line, true);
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
        s_.printText(prompt, true);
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
