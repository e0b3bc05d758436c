// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <string>

#include "platform/errors.h"
#include "platform/font.h"
#include "tests/screen_fixture.h"

namespace zeltravdos::test {
namespace {

// Draws text through the inherited services and reads it back pixel by pixel. The expected picture
// comes from cp437Glyphs, which the first test pins to known bitmaps for a few characters, so the
// later cell checks rest on that table. Rows and columns count from 1 on a grid of 30 by 80 cells,
// each 8 pixels wide and 16 high.
class TextTest : public ScreenTest {
protected:
    // Checks that cell (row, column) shows glyph c in the given colour on colour 0.
    void expectCell(int row, int column, unsigned char c, int colour) {
        const Glyph& g = cp437Glyphs[c];
        for (int r = 0; r < 16; ++r) {
            for (int b = 0; b < 8; ++b) {
                // Bit 7 is the leftmost pixel: for 'A' the 0x10 in row 2 lights only b = 3.
                const int expected = (g[static_cast<std::size_t>(r)] & (0x80 >> b)) ? colour : 0;
                // A failed ASSERT leaves only this helper; the calling test goes on.
                ASSERT_EQ(pixel((column - 1) * 8 + b, (row - 1) * 16 + r), expected)
                    << "cell " << row << "," << column << " glyph " << int(c) << " pixel row " << r << " bit " << b;
            }
        }
    }
};

TEST_F(TextTest, GlyphsAreTheVgaShapes) {
    // Degree sign, full block and capital A of the 8x16 VGA font, row by row.
    const Glyph degree{0x00, 0x38, 0x6c, 0x6c, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Glyph capitalA{0x00, 0x00, 0x10, 0x38, 0x6c, 0xc6, 0xc6, 0xfe, 0xc6, 0xc6, 0xc6, 0xc6, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(cp437Glyphs[0xF8], degree);
    EXPECT_EQ(cp437Glyphs['A'], capitalA);
    Glyph full;
    full.fill(0xff);
    EXPECT_EQ(cp437Glyphs[0xDB], full);
    EXPECT_EQ(cp437Glyphs[' '], Glyph{});
}

TEST_F(TextTest, PrintingPaintsWholeCellsAtTheCursor) {
    usePixelWindow();
    // Window y runs upwards here, so 479 - y fills the top 48 pixel rows, text rows 1 to 3, with
    // colour 6.
    for (int y = 0; y < 48; ++y) services.drawLine(0, float(479 - y), 639, float(479 - y), 6);
    services.setTextColour(14);
    services.moveCursor(2, 3);
    services.printText(std::string("A \xF8", 3), false);
    expectCell(2, 3, 'A', 14);
    expectCell(2, 4, ' ', 14);  // a blank blanks the drawing behind it
    expectCell(2, 5, 0xF8, 14);
    // Columns 3 to 5 of row 2 cover x 16 to 39 and y 16 to 31; these four points lie one pixel
    // outside.
    EXPECT_EQ(pixel(15, 20), 6);  // neighbours untouched
    EXPECT_EQ(pixel(40, 20), 6);
    EXPECT_EQ(pixel(20, 15), 6);
    EXPECT_EQ(pixel(20, 32), 6);
    EXPECT_EQ(services.cursorRow(), 2);
    EXPECT_EQ(services.cursorColumn(), 6);
}

TEST_F(TextTest, CursorRulesOfPrintText) {
    services.moveCursor(28, 1);
    services.printText("abc", true);
    EXPECT_EQ(services.cursorRow(), 29);
    EXPECT_EQ(services.cursorColumn(), 1);
    services.moveCursor(5, 10);
    services.printText("", true);  // only moves down
    EXPECT_EQ(services.cursorRow(), 6);
    EXPECT_EQ(services.cursorColumn(), 1);
    services.moveCursor(7, 79);
    services.printText("xyz", false);  // past column 80 goes on at the next row
    expectCell(7, 79, 'x', 15);
    expectCell(7, 80, 'y', 15);
    expectCell(8, 1, 'z', 15);
    EXPECT_EQ(services.cursorRow(), 8);
    EXPECT_EQ(services.cursorColumn(), 2);
    services.moveCursor(30, 80);
    services.printText("ab", true);  // beyond the last row nothing is drawn
    // The 'b' would need row 31; the call must neither throw nor disturb the 'a' in the last cell.
    expectCell(30, 80, 'a', 15);
}

TEST_F(TextTest, CursorOutsideTheGridStopsTheProgram) {
    EXPECT_THROW(services.moveCursor(0, 1), UsageError);
    EXPECT_THROW(services.moveCursor(31, 1), UsageError);
    EXPECT_THROW(services.moveCursor(1, 0), UsageError);
    EXPECT_THROW(services.moveCursor(1, 81), UsageError);
    EXPECT_NO_THROW(services.moveCursor(30, 80));
}

TEST_F(TextTest, PrintFormattedPrintsTheFilledMask) {
    services.setTextColour(11);
    services.moveCursor(1, 1);
    // The float nearest -0.45 is not exact once widened, so the mask has to round it; the minus
    // takes the place of the leading zero to fit four characters.
    services.printFormatted("v/c: #.## [+,-]  ", {double(-0.45f)}, false);
    const std::string expected = "v/c: -.45 [+,-]  ";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expectCell(1, int(i) + 1, static_cast<unsigned char>(expected[i]), 11);
    }
    EXPECT_EQ(services.cursorColumn(), int(expected.size()) + 1);
    services.printFormatted("t : +#.## tot +#.##", {-1.0, 1.0}, true);
    EXPECT_EQ(services.cursorRow(), 2);
    EXPECT_EQ(services.cursorColumn(), 1);
    // The first text ends at column 17 and "t : " takes 18 to 21, so the sign of -1.00 falls on
    // 22.
    expectCell(1, 18 + 4, '-', 11);
}

}  // namespace
}  // namespace zeltravdos::test
