// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/pc_keys.h"

#include <gtest/gtest.h>

namespace zeltravdos::pc {
namespace {

// An empty text is the expected answer for input outside a helper's range, such as functionKey(0)
// and functionKey(13) on either side of 1 to 12. The codes are not one run: F10 gives 0x44 but F11
// gives 0x85, and Alt+0 follows Alt+9 (0x80, then 0x81), so neither can be computed by a plain
// offset from the digit or number.
TEST(PcKeys, KeysWithoutACharacterGiveTheirScanCodes) {
    const struct {
        KeyText got;
        KeyText expected;
    } cases[] = {
        {functionKey(1), KeyText(keyF1)},
        {functionKey(2), KeyText(keyF2)},
        {functionKey(10), extendedKey(0x44)},
        {functionKey(11), extendedKey(0x85)},
        {functionKey(12), extendedKey(0x86)},
        {functionKey(0), ""},
        {functionKey(13), ""},
        {key(ScanCode::left), KeyText(keyLeft)},
        {key(ScanCode::up), KeyText(keyUp)},
        {altKey('x'), extendedKey(0x2D)},
        {altKey('X'), extendedKey(0x2D)},
        {altKey('a'), extendedKey(0x1E)},
        {altKey('z'), extendedKey(0x2C)},
        {altKey('1'), extendedKey(0x78)},
        {altKey('9'), extendedKey(0x80)},
        {altKey('0'), extendedKey(0x81)},
        {altKey('+'), ""},
        {ctrlKey('c'), "\x03"},
        {ctrlKey('A'), "\x01"},
        {ctrlKey('z'), "\x1a"},
        {ctrlKey('1'), ""},
        {keypadNavigation('4'), KeyText(keyLeft)},
        {keypadNavigation('8'), KeyText(keyUp)},
        {keypadNavigation('0'), extendedKey(0x52)},
        {keypadNavigation('.'), extendedKey(0x53)},
        {keypadNavigation('5'), ""},
        {keypadNavigation(0), ""},
    };
    // A failure reports just the row's index, counted from 0, and the remaining rows are still
    // checked.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(PcKeys, TextBecomesCodePage437) {
    EXPECT_EQ(cp437FromUtf8("+"), "+");
    EXPECT_EQ(cp437FromUtf8("*/-.0 "), "*/-.0 ");
    // Two bytes in, one out: C3 A9 decodes to U+00E9, which the code page holds at 0x82.
    EXPECT_EQ(cp437FromUtf8("\xC3\xA9"), "\x82");          // é
    EXPECT_EQ(cp437FromUtf8("\xC2\xB0"), "\xF8");          // degree sign
    EXPECT_EQ(cp437FromUtf8("\xC2\xA0"), "\xFF");          // no-break space, the last entry
    // All three bytes must go together; a stray 0x82 left over would read as é.
    EXPECT_EQ(cp437FromUtf8("\xE2\x82\xAC"), "");          // the euro sign is not in the code page
    EXPECT_EQ(cp437FromUtf8("a\xC3"), "a");                // a cut-off sequence is dropped
    EXPECT_EQ(cp437FromUtf8("\t\x7f"), "");                // control characters are not typed text
}

}  // namespace
}  // namespace zeltravdos::pc
