// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

// What a palette looks like to its viewers, from sRGB colours: WCAG's
// relative luminance and contrast ratio, a washed-out projector, the
// colour-vision simulations of Machado, Oliveira and Fernandes (2009) at
// severity 1 and the CIEDE2000 colour difference between two colours.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace colour {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
using Linear = std::array<double, 3>;  // linear-light R, G, B, 0 to 1
struct Lab {
    double l = 0, a = 0, b = 0;
};

inline double toLinear(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline Linear linear(Rgb c) { return {toLinear(c.r), toLinear(c.g), toLinear(c.b)}; }

// WCAG 2: relative luminance and the contrast ratio of two colours, 1 to 21.
inline double luminance(const Linear& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }
inline double contrast(const Linear& a, const Linear& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline double contrast(Rgb a, Rgb b) { return contrast(linear(a), linear(b)); }

// A projector in a lit room: black shows as 30 % grey (sRGB 77, linear
// 0.0742) and the room's light is added to every colour alike, white
// staying white: linear c becomes g + (1 - g) c.
inline constexpr double washedBlack = 0.074214;  // toLinear(77)
inline Linear washedOut(const Linear& c) {
    Linear out{};
    for (int i = 0; i < 3; ++i) out[i] = washedBlack + (1 - washedBlack) * c[i];
    return out;
}

enum class Vision { normal, protan, deutan, tritan };
inline constexpr std::array<Vision, 4> visions{Vision::normal, Vision::protan, Vision::deutan, Vision::tritan};
inline const char* name(Vision v) {
    switch (v) {
        case Vision::normal: return "normal";
        case Vision::protan: return "protan";
        case Vision::deutan: return "deutan";
        case Vision::tritan: return "tritan";
    }
    return "?";
}

// Machado et al. 2009, table of severities, the rows for 1.0: on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
inline const Matrix& machado(Vision v) {
    static constexpr Matrix protan{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix deutan{{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix tritan{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    static constexpr Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    switch (v) {
        case Vision::protan: return protan;
        case Vision::deutan: return deutan;
        case Vision::tritan: return tritan;
        case Vision::normal: break;
    }
    return identity;
}

// The colour as the viewer sees it, kept inside the display's gamut.
inline Linear simulate(const Linear& c, Vision v) {
    const Matrix& m = machado(v);
    Linear out{};
    for (int i = 0; i < 3; ++i) {
        out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    }
    return out;
}

inline std::uint8_t toSrgb(double c) {
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}
inline Rgb toRgb(const Linear& c) { return {toSrgb(c[0]), toSrgb(c[1]), toSrgb(c[2])}; }

// CIELAB under D65, from linear sRGB.
inline Lab lab(const Linear& c) {
    const double x = 0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2];
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = 0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2];
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 with kL = kC = kH = 1 (Sharma, Wu and Dalal 2005).
inline double deltaE2000(const Lab& one, const Lab& two) {
    constexpr double pi = 3.14159265358979323846;
    const auto degrees = [](double r) { return r * 180 / pi; };
    const auto radians = [](double d) { return d * pi / 180; };
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const double meanC = (c1 + c2) / 2;
    const double meanC7 = std::pow(meanC, 7);
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, two.b);
    const auto hue = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(one.b, a1), h2 = hue(two.b, a2);
    const double dL = two.l - one.l, dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));
    const double meanL = (one.l + two.l) / 2, meanCp = (cp1 + cp2) / 2;
    double meanH = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            meanH = (h1 + h2) / 2;
        } else {
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH)) +
                     0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp, sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

// The difference of two colours as a viewer of the given vision sees them.
inline double difference(const Linear& a, const Linear& b, Vision v) {
    return deltaE2000(lab(simulate(a, v)), lab(simulate(b, v)));
}
inline double difference(Rgb a, Rgb b, Vision v) { return difference(linear(a), linear(b), v); }

}  // namespace colour
