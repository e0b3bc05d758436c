// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltravdos_palette_views OUT: the colours of zeltravdos's views in each
// palette as drawn, for tests/palette/palette_check: the two start pages
// (the prompt in both of its colours) and the scene in 3D and 2D from both
// standpoints, with the Lorentz figures and two colours of traces. A text
// is a character cell that holds one colour on the background in the shape
// of a glyph of the font; every other pixel off the background is a line's.
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/runner.h"
#include "app/headless/script.h"
#include "platform/font.h"
#include "platform/palette.h"
#include "scene/start_settings.h"

namespace {

using namespace zeltravdos;

struct ViewScript {
    const char* name;
    std::vector<std::pair<const char*, const char*>> settings;
    const char* script;
};

// Halfway through the second traced cycle: its colour painted over the first one's.
const ViewScript views[] = {
    {"legend-page", {}, "polls 3\n"},
    {"legend-page-prompt-dim", {}, "polls 3\nclock 43200.6\npolls 3\n"},
    {"controls-page", {}, "polls 3\nkey F1\npolls 3\n"},
    {"3d-rust", {{"vc", "0.6"}, {"lorentz", "1"}, {"spoor", "1"}}, "polls 4000\n"},
    {"3d-bewegend", {{"vc", "0.6"}, {"lorentz", "1"}, {"spoor", "1"}, {"standpunt", "bewegend"}}, "polls 4000\n"},
    {"2d-rust", {{"vc", "0.6"}, {"lorentz", "1"}, {"spoor", "1"}, {"view", "2d"}}, "polls 4000\n"},
    {"2d-bewegend", {{"vc", "0.6"}, {"lorentz", "1"}, {"spoor", "1"}, {"view", "2d"}, {"standpunt", "bewegend"}},
     "polls 4000\n"},
};

// The glyphs that are letters, digits, signs: not the box-drawing and block
// shapes, nor the underscore, which a stretch of line matches (the legend
// page draws its line samples with them: lines they are).
bool isTextGlyph(int code) {
    return code > 32 && code != '_' && code != 127 && (code < 0xB0 || code > 0xDF) && code != 0xFF;
}

// The colour the cell shows as a glyph, or -1.
int textColourOf(const Canvas& canvas, int column, int row) {
    int colour = -1;
    Glyph mask{};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int c = canvas.at(column * 8 + x, row * 16 + y);
            if (c == 0) continue;
            if (colour >= 0 && c != colour) return -1;
            colour = c;
            mask[std::size_t(y)] |= std::uint8_t(0x80 >> x);
        }
    }
    if (colour < 0) return -1;
    for (int code = 0; code < 256; ++code)
        if (isTextGlyph(code) && cp437Glyphs[std::size_t(code)] == mask) return colour;
    return -1;
}

std::string hex(const Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zeltravdos_palette_views OUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    for (const PaletteChoice choice : paletteChoices) {
        const Palette& palette = paletteOf(choice);
        for (const ViewScript& v : views) {
            StartSettingsBuilder builder;
            builder.set("direct", v.settings.empty() ? "0" : "1");
            for (const auto& [name, value] : v.settings) builder.set(name, value);
            std::istringstream script(v.script);
            headless::Runner runner(headless::parseScript(script), builder.build(), choice);
            runner.run();
            const Canvas& canvas = runner.services().canvas();
            std::set<int> text, line;
            std::vector<bool> inText(screenWidth * screenHeight);
            for (int row = 0; row < screenHeight / 16; ++row) {
                for (int column = 0; column < screenWidth / 8; ++column) {
                    const int c = textColourOf(canvas, column, row);
                    if (c < 0) continue;
                    text.insert(c);
                    for (int y = 0; y < 16; ++y)
                        for (int x = 0; x < 8; ++x) inText[std::size_t((row * 16 + y) * screenWidth + column * 8 + x)] = true;
                }
            }
            for (int y = 0; y < screenHeight; ++y)
                for (int x = 0; x < screenWidth; ++x)
                    if (canvas.at(x, y) != 0 && !inText[std::size_t(y * screenWidth + x)]) line.insert(canvas.at(x, y));
            out << "view zeltravdos " << paletteName(choice) << " " << v.name << "\n";
            for (const auto& [kind, indices] : {std::pair{"text", &text}, {"line", &line}})
                for (const int c : *indices)
                    out << kind << " " << hex(palette[std::size_t(c)]) << " on " << hex(palette[0]) << "  # index " << c
                        << "\n";
        }
    }
    return out ? 0 : 1;
}
