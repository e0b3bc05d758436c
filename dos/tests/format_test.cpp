// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace zeltravdos {
namespace {

// Checks how formatUsing fills a mask: number fields of '#', text fields of '&' and the literal
// text around them. Calls go through this helper, whose vector parameter lets a test pass a braced
// list of values, even an empty one. Results are compared as whole strings, so padding, sign
// position and rounding are checked together.
std::string format(std::string_view mask, std::vector<FormatValue> values) {
    return formatUsing(mask, values);
}

struct NumberCase {
    const char* mask;
    // Widened to double at the call, so 0.45f arrives as about 0.44999999 and must still print as
    // 0.45.
    float value;
    const char* expected;
};

TEST(FormatUsing, NumericFields) {
    const NumberCase cases[] = {
        {"#.##", 0.0f, "0.00"},
        {"#.##", 0.9000002f, "0.90"},
        {"#.##", 0.45f, "0.45"},
        {"#.##", -0.45f, "-.45"},            // the sign takes the only integer position
        {"#.##", -0.000000007f, "-.00"},     // rounds to zero, keeps its sign
        {"#.##", 0.125f, "0.13"},            // halves away from zero
        {"#.##", -0.125f, "-.13"},
        {"#.##", 0.85f, "0.85"},
        {"#.##", 0.15f, "0.15"},
        {"##.##", 1.21f, " 1.21"},
        {"##.##", 0.4665073f, " 0.47"},
        {"##.##", -0.45f, "-0.45"},
        {"##.##", 10.834705f, "10.83"},
        {"+#.##", 1.0f, "+1.00"},
        {"+#.##", -2.2942f, "-2.29"},
        {"+#.##", 0.0f, "+0.00"},
        {"+#.##", -0.45f, "-0.45"},          // with "+" the sign has its own position
        {"####", -357.0f, "-357"},
        {"####", 3.0f, "   3"},
        {"####", -60.0f, " -60"},
        {"####", 0.0f, "   0"},
        {"#####", 5062.5f, " 5063"},
        {"#####", 7.707f, "    8"},
        {"#####", 11390.625f, "11391"},
        {"#####", 1000.0f, " 1000"},
        {"#####", 2.5f, "    3"},
        {"###.", 12.4f, " 12."},
        {".##", 0.5f, ".50"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(format(c.mask, {double(c.value)}), c.expected) << c.mask << " with " << c.value;
    }
}

TEST(FormatUsing, OverflowIsWiderWithAPercentSign) {
    // The whole number follows the percent sign, so no digit is lost: 123 needs three places and
    // the mask has two.
    EXPECT_EQ(format("##", {123.0}), "%123");
    // The sign uses up the one integer place and the 1 has none left; -0.45 fits the same mask
    // because its leading zero can go.
    EXPECT_EQ(format("#.##", {-1.5}), "%-1.50");
}

TEST(FormatUsing, TextFieldsAndLiterals) {
    EXPECT_EQ(format("standpunt: & [SPATIE]  ", {std::string_view("ruststelsel")}), "standpunt: ruststelsel [SPATIE]  ");
    EXPECT_EQ(format("&", {std::string_view("")}), "");
    EXPECT_EQ(format("a&b&c", {std::string_view("1"), std::string_view("22")}), "a1b22c");
    // "+", "," and "." that start no field are literal.
    EXPECT_EQ(format("v/c: #.## [+,-]  ", {0.0}), "v/c: 0.00 [+,-]  ");
    EXPECT_EQ(format("spoor: & [.]", {std::string_view("Off")}), "spoor: Off [.]");
    EXPECT_EQ(format("SlowLite:##### [*,/]  ", {1000.0}), "SlowLite: 1000 [*,/]  ");
}

TEST(FormatUsing, AfterTheLastValueTheMaskRunsToItsNextField) {
    EXPECT_EQ(format("t : +#.## tot +#.##", {-1.0, 1.0}), "t : -1.00 tot +1.00");
    // With one value the text after its field still appears, but output stops before the second
    // field.
    EXPECT_EQ(format("t : +#.## tot +#.##", {-1.0}), "t : -1.00 tot ");
    EXPECT_EQ(format("a # b", {}), "a ");
    EXPECT_EQ(format("no fields", {}), "no fields");
}

TEST(FormatUsing, WrongValuesAreProgrammingErrors) {
    EXPECT_THROW(format("#.##", {std::string_view("x")}), UsageError);
    EXPECT_THROW(format("&", {1.0}), UsageError);
    // The mask is not used again for a second value; a value left over throws.
    EXPECT_THROW(format("#", {1.0, 2.0}), UsageError);
    EXPECT_THROW(format("literal", {1.0}), UsageError);
    EXPECT_THROW(format("#", {std::numeric_limits<double>::infinity()}), UsageError);
}

}  // namespace
}  // namespace zeltravdos
