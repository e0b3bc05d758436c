// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/font.h"
#include "app/headless/runner.h"
#include "app/headless/script.h"

namespace zeltravdos::test {

// Legend page and controls page left with F1: the program then sits in the
// key poll of the first frame of its first cycle.
inline const std::string throughStartPages = "key F1\npolls 1\nkey F1\npolls 1\n";

// "key K\npolls 1\n" for every key: each press is read by the next frame's poll.
inline std::string presses(const std::string& keyName, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "key " + keyName + "\npolls 1\n";
    return s;
}

// Runs the real program on the headless device to the end of the script.
class ProgramTest : public ::testing::Test {
protected:
    void run(const std::string& script) {
        std::istringstream in(script);
        runner = std::make_unique<headless::Runner>(headless::parseScript(in));
        outcome = runner->run();
    }

    const Program& program() const { return runner->program(); }
    const Canvas& canvas() const { return runner->services().canvas(); }
    int pixel(int x, int y) const { return canvas().at(x, y); }
    PixelPoint toPixel(double u, double v) const {
        return runner->services().toPixel(static_cast<float>(u), static_cast<float>(v));
    }
    // The colour at the pixel of world point (u, v).
    int at(double u, double v) const {
        const PixelPoint p = toPixel(u, v);
        return Canvas::contains(p.x, p.y) ? pixel(p.x, p.y) : -1;
    }
    // Whether the pixel of (u, v) or one of its eight neighbours has the colour:
    // for points inside a line, whose pixels may fall half a pixel aside.
    bool near(double u, double v, int colour) const {
        const PixelPoint p = toPixel(u, v);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Canvas::contains(p.x + dx, p.y + dy) && pixel(p.x + dx, p.y + dy) == colour) return true;
        return false;
    }

    // The share of 19 points evenly inside the segment from (u0, v0) to
    // (u1, v1), among those on the screen, that are near the colour: a line
    // that other figures cross in places still scores high.
    double shareAlong(double u0, double v0, double u1, double v1, int colour) const {
        int inside = 0, hits = 0;
        for (int k = 1; k < 20; ++k) {
            const double s = k / 20.0, u = u0 + s * (u1 - u0), v = v0 + s * (v1 - v0);
            if (at(u, v) < 0) continue;
            ++inside;
            hits += near(u, v, colour);
        }
        return inside == 0 ? 0 : double(hits) / inside;
    }
    // A marker circle of radius 2 pixels: at least two of its four extreme pixels in the colour.
    bool markerAt(double u, double v, int colour) const {
        const PixelPoint c = toPixel(u, v);
        int n = 0;
        for (const PixelPoint d : {PixelPoint{2, 0}, PixelPoint{-2, 0}, PixelPoint{0, 2}, PixelPoint{0, -2}}) {
            n += Canvas::contains(c.x + d.x, c.y + d.y) && pixel(c.x + d.x, c.y + d.y) == colour;
        }
        return n >= 2;
    }

    // The characters of `length` text cells from (row, column), read back from
    // the pixels by their glyph shapes; '?' for a cell that is no glyph.
    std::string text(int row, int column, int length) const {
        std::string out;
        for (int c = column; c < column + length; ++c) out += character(row, c);
        return out;
    }
    char character(int row, int column) const {
        Glyph shape{};
        for (int r = 0; r < 16; ++r)
            for (int b = 0; b < 8; ++b)
                if (pixel((column - 1) * 8 + b, (row - 1) * 16 + r) != 0) shape[std::size_t(r)] |= std::uint8_t(0x80 >> b);
        for (int g = 0x20; g < 0x100; ++g)  // printable ASCII first: blanks read as spaces
            if (cp437Glyphs[std::size_t(g)] == shape) return static_cast<char>(g);
        return '?';
    }
    // The one ink colour of a cell: 0 for a blank cell, -1 for mixed colours.
    int inkColour(int row, int column) const {
        int ink = 0;
        for (int r = 0; r < 16; ++r) {
            for (int b = 0; b < 8; ++b) {
                const int c = pixel((column - 1) * 8 + b, (row - 1) * 16 + r);
                if (c == 0) continue;
                if (ink != 0 && c != ink) return -1;
                ink = c;
            }
        }
        return ink;
    }
    // Ink colour of each of `length` cells, blanks skipped: one colour or -1.
    int runColour(int row, int column, int length) const {
        int colour = 0;
        for (int c = column; c < column + length; ++c) {
            const int ink = inkColour(row, c);
            if (ink == 0) continue;
            if (colour != 0 && ink != colour) return -1;
            colour = ink;
        }
        return colour;
    }

    std::unique_ptr<headless::Runner> runner;
    headless::Outcome outcome;
};

}  // namespace zeltravdos::test
