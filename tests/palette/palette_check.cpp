// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// palette_check FILE...: judges the colours of views as the programs' own
// measuring tools found them in their drawn pixels, and prints a table a
// view. Each file holds views:
//
//   view PROGRAM PALETTE NAME
//   text|line RRGGBB on RRGGBB    (a colour drawn as text or as a line, and the ground it is drawn on)
//
// Every text must reach 4.5:1 and every line 3:1 to its ground, also washed
// out (colour::washedOut); every two colours of a view on the same ground
// must be at least 10 apart (CIEDE2000) for normal vision and for each of
// the three simulated ones. Views of the palette "standaard" are the
// programs as specified: they are shown, not judged. Exit status 1 when a
// judged view fails, 2 for a file that cannot be read.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "colour_science.h"

namespace {

using colour::Rgb;

constexpr double textContrast = 4.5, lineContrast = 3, leastDifference = 10;

struct Entry {
    bool text;
    Rgb colour, ground;
};

struct View {
    std::string program, palette, name;
    std::vector<Entry> entries;
};

Rgb parseRgb(const std::string& hex) {
    const unsigned long v = std::stoul(hex, nullptr, 16);
    return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

std::string hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

bool read(const std::string& path, std::vector<View>& views) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        if (kind == "view") {
            View v;
            words >> v.program >> v.palette >> v.name;
            views.push_back(v);
            continue;
        }
        std::string fg, on, bg;
        if (views.empty() || (kind != "text" && kind != "line") || !(words >> fg >> on >> bg) || on != "on") {
            std::cerr << path << ": cannot read \"" << line << "\"\n";
            return false;
        }
        views.back().entries.push_back({kind == "text", parseRgb(fg), parseRgb(bg)});
    }
    return true;
}

struct Least {
    double value = 1e9;
    std::string what;
    void take(double v, const std::string& w) {
        if (v < value) {
            value = v;
            what = w;
        }
    }
};

// One row of the table; whether the view keeps every guarantee.
bool judge(const View& v) {
    Least text, textWashed, line, lineWashed;
    std::array<Least, 4> apart;
    // Each colour once a kind and ground: the strictest of its uses counts.
    std::set<std::tuple<bool, std::uint32_t, std::uint32_t>> seen;
    std::map<std::uint32_t, std::set<std::uint32_t>> byGround;
    const auto key = [](Rgb c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; };
    for (const Entry& e : v.entries) {
        if (!seen.insert({e.text, key(e.colour), key(e.ground)}).second) continue;
        const colour::Linear fg = colour::linear(e.colour), bg = colour::linear(e.ground);
        const double plain = colour::contrast(fg, bg);
        const double washed = colour::contrast(colour::washedOut(fg), colour::washedOut(bg));
        const std::string what = hex(e.colour) + " on " + hex(e.ground);
        (e.text ? text : line).take(plain, what);
        (e.text ? textWashed : lineWashed).take(washed, what);
        if (e.colour != e.ground) byGround[key(e.ground)].insert(key(e.colour));
    }
    for (const auto& [ground, colours] : byGround) {
        for (auto a = colours.begin(); a != colours.end(); ++a) {
            for (auto b = std::next(a); b != colours.end(); ++b) {
                const Rgb ca{std::uint8_t(*a >> 16), std::uint8_t(*a >> 8), std::uint8_t(*a)};
                const Rgb cb{std::uint8_t(*b >> 16), std::uint8_t(*b >> 8), std::uint8_t(*b)};
                for (std::size_t i = 0; i < colour::visions.size(); ++i)
                    apart[i].take(colour::difference(ca, cb, colour::visions[i]), hex(ca) + "/" + hex(cb));
            }
        }
    }
    const bool judged = v.palette != "standaard";
    bool ok = true;
    const auto cell = [&](const Least& l, double need) {
        char out[64];
        if (l.value > 1e8) return std::string("-");
        const bool fails = l.value < need;
        if (judged && fails) ok = false;
        std::snprintf(out, sizeof out, "%.2f%s", l.value, fails ? (judged ? " FAIL" : " (below)") : "");
        return std::string(out);
    };
    std::cout << "| " << v.program << " | " << v.palette << " | " << v.name << " | " << cell(text, textContrast) << " | "
              << cell(textWashed, textContrast) << " | " << cell(line, lineContrast) << " | "
              << cell(lineWashed, lineContrast);
    for (const Least& a : apart) std::cout << " | " << cell(a, leastDifference);
    std::cout << " |\n";
    if (judged && !ok) {
        for (const auto& [name, l] : {std::pair{"text", &text}, {"text washed out", &textWashed}, {"line", &line},
                                      {"line washed out", &lineWashed}})
            std::cout << "|   least " << name << ": " << l->what << " |\n";
        for (std::size_t i = 0; i < apart.size(); ++i)
            std::cout << "|   closest " << colour::name(colour::visions[i]) << ": " << apart[i].what << " |\n";
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<View> views;
    for (int i = 1; i < argc; ++i) {
        if (!read(argv[i], views)) {
            std::cerr << "palette_check: cannot read " << argv[i] << "\n";
            return 2;
        }
    }
    if (views.empty()) {
        std::cerr << "palette_check: no views\n";
        return 2;
    }
    std::cout << "| program | palette | view | text | text washed out | line | line washed out | ΔE normal | ΔE protan"
                 " | ΔE deutan | ΔE tritan |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    int failed = 0;
    for (const View& v : views) failed += judge(v) ? 0 : 1;
    std::cout << views.size() << " views, " << failed << " failing\n";
    return failed == 0 ? 0 : 1;
}
