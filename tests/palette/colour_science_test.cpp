// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "colour_science.h"

#include <gtest/gtest.h>

namespace {

using colour::Lab;
using colour::Rgb;
using colour::Vision;

// Sharma, Wu and Dalal (2005), table 1: every pair of their test data.
struct SharmaPair {
    Lab one, two;
    double deltaE;
};
constexpr SharmaPair sharma[] = {
    {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
    {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
    {{50, -1.1848, -84.8006}, {50, 0, -82.7485}, 1.0000},       {{50, -0.9009, -85.5211}, {50, 0, -82.7485}, 1.0000},
    {{50, 0, 0}, {50, -1, 2}, 2.3669},                          {{50, -1, 2}, {50, 0, 0}, 2.3669},
    {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},          {{50, 2.49, -0.001}, {50, -2.49, 0.0010}, 7.1792},
    {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},          {{50, 2.49, -0.001}, {50, -2.49, 0.0012}, 7.2195},
    {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},          {{50, -0.001, 2.49}, {50, 0.0010, -2.49}, 4.8045},
    {{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},          {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
    {{50, 2.5, 0}, {73, 25, -18}, 27.1492},                     {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
    {{50, 2.5, 0}, {56, -27, -3}, 31.9030},                     {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
    {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},               {{50, 2.5, 0}, {50, 3.2972, 0}, 1.0000},
    {{50, 2.5, 0}, {50, 1.8634, 0.5757}, 1.0000},               {{50, 2.5, 0}, {50, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

// Their published figures, to the four decimals given, and the same both ways.
TEST(ColourScience, DeltaE2000IsSharmasForEveryPairOfTheirTestData) {
    for (const SharmaPair& p : sharma) {
        EXPECT_NEAR(colour::deltaE2000(p.one, p.two), p.deltaE, 5e-5) << p.one.l << " " << p.one.a << " " << p.one.b;
        EXPECT_NEAR(colour::deltaE2000(p.two, p.one), p.deltaE, 5e-5);
    }
}

// WCAG's ends and the VGA colours the programs draw in, as measured on black.
TEST(ColourScience, ContrastIsWcagsFromWhiteToTheVgaColours) {
    const Rgb black{0, 0, 0};
    EXPECT_NEAR(colour::contrast(Rgb{255, 255, 255}, black), 21, 1e-9);
    EXPECT_NEAR(colour::contrast(black, black), 1, 1e-12);
    const struct {
        Rgb c;
        double ratio;
    } onBlack[] = {{{0, 0, 170}, 1.58}, {{85, 85, 85}, 2.82}, {{170, 0, 170}, 3.29}, {{170, 85, 0}, 4.01}};
    for (const auto& [c, ratio] : onBlack) EXPECT_NEAR(colour::contrast(c, black), ratio, 0.005);
    // Washed out, black is 30 % grey and white stays white.
    EXPECT_EQ(colour::toRgb(colour::washedOut(colour::linear(black))), (Rgb{77, 77, 77}));
    EXPECT_EQ(colour::toRgb(colour::washedOut(colour::linear(Rgb{255, 255, 255}))), (Rgb{255, 255, 255}));
    EXPECT_NEAR(colour::contrast(colour::washedOut(colour::linear(Rgb{255, 255, 255})),
                                 colour::washedOut(colour::linear(black))),
                8.45, 0.01);
}

// Machado's matrices keep white and every grey (each row sums to 1); a
// green-blind viewer sees this red and green alike, a blue-blind one does
// not; a red-blind one loses the VGA grey and cyan (the figures found on a
// teacher's projector: 5.5, the white and light cyan 6.1).
TEST(ColourScience, SimulationsKeepGreysAndLoseTheirOwnAxis) {
    for (const Vision v : colour::visions) {
        for (const auto& row : colour::machado(v)) EXPECT_NEAR(row[0] + row[1] + row[2], 1, 2e-6);
        for (const std::uint8_t grey : {0, 77, 170, 255}) {
            EXPECT_EQ(colour::toRgb(colour::simulate(colour::linear(Rgb{grey, grey, grey}), v)),
                      (Rgb{grey, grey, grey}));
        }
    }
    const Rgb red{220, 40, 40}, green{110, 130, 0};
    EXPECT_GT(colour::difference(red, green, Vision::normal), 30);
    EXPECT_LT(colour::difference(red, green, Vision::deutan), 3);
    EXPECT_GT(colour::difference(red, green, Vision::tritan), 30);
    EXPECT_NEAR(colour::difference(Rgb{170, 170, 170}, Rgb{0, 170, 170}, Vision::protan), 5.5, 0.05);
    EXPECT_NEAR(colour::difference(Rgb{255, 255, 255}, Rgb{85, 255, 255}, Vision::protan), 6.1, 0.05);
    EXPECT_GT(colour::difference(Rgb{170, 170, 170}, Rgb{0, 170, 170}, Vision::normal), 20);
}

}  // namespace
