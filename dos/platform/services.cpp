// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/font.h"

namespace zeltravdos {
namespace {

// Lines longer than this are cut to the screen's surroundings before they are
// rasterised, so that a far-away end costs nothing.
constexpr std::int64_t longLine = 1 << 14;

// Liang-Barsky clip of a to b against a margin around the screen; false when
// the segment misses it.
bool clipToScreenSurroundings(PixelPoint& a, PixelPoint& b) {
    const double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + 2, screenWidth + 1 - x0, y0 + 2, screenHeight + 1 - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const PixelPoint start{Services::pixelCoordinate(x0 + t0 * dx), Services::pixelCoordinate(y0 + t0 * dy)};
    const PixelPoint end{Services::pixelCoordinate(x0 + t1 * dx), Services::pixelCoordinate(y0 + t1 * dy)};
    a = start;
    b = end;
    return true;
}

}  // namespace

void Services::badColour(int colour, const char* operation) {
    throw UsageError(std::string(operation) + ": colour " + std::to_string(colour) +
                     " is outside 0..15");
}

void Services::openGraphicsScreen() {
    canvas_.fill(0);
    textColour_ = 15;
    cursorRow_ = 1;
    cursorColumn_ = 1;
    current_ = {screenWidth / 2, screenHeight / 2};
    xLeft_ = 0;
    yTop_ = 0;
    xScale_ = 1;
    yScale_ = -1;
    device_.showScreen(canvas_);
}

void Services::setWorldWindow(float x1, float y1, float x2, float y2) {
    const double xl = std::min<double>(x1, x2), xr = std::max<double>(x1, x2);
    const double yb = std::min<double>(y1, y2), yt = std::max<double>(y1, y2);
    if (!(xl < xr) || !(yb < yt) || !std::isfinite(xr - xl) || !std::isfinite(yt - yb)) {
        throw UsageError("setWorldWindow: the window needs two distinct finite bounds in x and in y");
    }
    xLeft_ = xl;
    yTop_ = yt;
    xScale_ = (screenWidth - 1) / (xr - xl);
    yScale_ = (screenHeight - 1) / (yt - yb);
}

int Services::pixelRadius(float radius) const {
    return Services::pixelCoordinate(double(radius) * std::fabs(xScale_));
}

void Services::drawLine(float x1, float y1, float x2, float y2, int colour) {
    checkColour(colour, "drawLine");
    const PixelPoint a = toPixel(x1, y1);
    current_ = toPixel(x2, y2);
    rasteriseLine(a, current_, static_cast<std::uint8_t>(colour));
}

void Services::drawLineTo(float x2, float y2, int colour) {
    checkColour(colour, "drawLineTo");
    const PixelPoint a = current_;
    current_ = toPixel(x2, y2);
    rasteriseLine(a, current_, static_cast<std::uint8_t>(colour));
}

void Services::rasteriseLine(PixelPoint a, PixelPoint b, std::uint8_t colour) {
    if (std::max(a.x, b.x) < 0 || std::min(a.x, b.x) >= screenWidth ||
        std::max(a.y, b.y) < 0 || std::min(a.y, b.y) >= screenHeight) {
        return;
    }
    if (std::llabs(std::int64_t(b.x) - a.x) > longLine || std::llabs(std::int64_t(b.y) - a.y) > longLine) {
        if (!clipToScreenSurroundings(a, b)) return;
    }
    // Bresenham from a to b, both ends included, each pixel clipped on its own.
    const std::int64_t dx = std::llabs(std::int64_t(b.x) - a.x);
    const std::int64_t dy = -std::llabs(std::int64_t(b.y) - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    std::int64_t err = dx + dy;
    int x = a.x, y = a.y;
    if (Canvas::contains(a.x, a.y) && Canvas::contains(b.x, b.y)) {
        if (lastLine_.a == a && lastLine_.b == b && lastLine_.colour == colour && canvas_.watchHolds()) {
            restoreLastLine();
            return;
        }
        // All on the screen: the same pixels, without a test for each. Every
        // step moves along the longer axis, so there are max(dx, -dy) steps
        // and only the other axis is decided; the place of a pixel is worked
        // out only when it changes.
        std::uint8_t* const top = canvas_.mutableRow(0);
        std::uint8_t* p = top + (a.y * screenWidth + a.x);
        const std::ptrdiff_t rowStep = sy * std::ptrdiff_t{screenWidth};
        lastLine_.a = a;
        lastLine_.b = b;
        lastLine_.colour = colour;
        lastLine_.alongX = dx >= -dy;
        lastLine_.pixels.resize(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
        std::uint32_t* step = lastLine_.pixels.data();
        const auto plot = [&] {
            const auto at = static_cast<int>(p - top);
            *step++ = static_cast<std::uint32_t>(at);
            if (*p == colour) return;
            *p = colour;
            canvas_.markPixel(at % screenWidth, at / screenWidth);
        };
        // The step along the shorter axis is chosen, not branched to (on a
        // slanted line it is as unpredictable as a coin), and 2 * err <= dx
        // is err <= floor(dx / 2): the loop's chain of dependent operations
        // is one compare and one select a pixel.
        const std::int64_t bothSteps = dx + dy;
        const std::ptrdiff_t diagonal = rowStep + sx;
        if (dx >= -dy) {
            const std::int64_t half = dx / 2;
            for (std::int64_t n = dx;; --n) {
                plot();
                if (n == 0) break;
                const bool minor = err <= half;
                p += minor ? diagonal : sx;
                err += minor ? bothSteps : dy;
            }
        } else {
            const std::int64_t half = dy / 2;  // dy <= 0: 2 * err >= dy is err >= ceil(dy / 2)
            for (std::int64_t n = -dy;; --n) {
                plot();
                if (n == 0) break;
                const bool minor = err >= half;
                p += minor ? diagonal : rowStep;
                err += minor ? bothSteps : dx;
            }
        }
        canvas_.watch(colour);
        return;
    }
    for (;;) {
        if (Canvas::contains(x, y)) canvas_.set(x, y, colour);
        if (x == b.x && y == b.y) break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The last line drawn whole on the screen, drawn again as it stands: all its
// pixels had its colour once it was drawn, so only those that writes have
// changed since can differ, and the canvas's watch on its colour names them.
// Writing that colour back records nothing, so the list stays as it is.
void Services::restoreLastLine() {
    const LastLine& line = lastLine_;
    const int n = static_cast<int>(line.pixels.size()) - 1;
    for (auto it = canvas_.overwrittenBegin(); it != canvas_.overwrittenEnd(); ++it) {
        const int x = static_cast<int>(*it % screenWidth), y = static_cast<int>(*it / screenWidth);
        // The line's pixel at that step along its longer axis.
        const int k = line.alongX ? (line.b.x >= line.a.x ? x - line.a.x : line.a.x - x)
                                  : (line.b.y >= line.a.y ? y - line.a.y : line.a.y - y);
        if (k >= 0 && k <= n && line.pixels[static_cast<std::size_t>(k)] == *it) canvas_.set(x, y, line.colour);
    }
    canvas_.watch(line.colour);
}

void Services::drawCircle(float x, float y, float radius, int colour) {
    checkColour(colour, "drawCircle");
    if (!(radius >= 0)) throw UsageError("drawCircle: the radius must not be negative");
    current_ = toPixel(x, y);
    const int r = std::min(pixelRadius(radius), 1 << 22);
    const auto c = static_cast<std::uint8_t>(colour);
    const int cx = current_.x, cy = current_.y;
    auto plot = [&](int px, int py) {
        if (Canvas::contains(px, py)) canvas_.set(px, py, c);
    };
    // Midpoint circle: one pixel wide, eight-fold symmetric around the centre pixel.
    int px = r, py = 0;
    std::int64_t err = 1 - r;
    while (px >= py) {
        plot(cx + px, cy + py);
        plot(cx - px, cy + py);
        plot(cx + px, cy - py);
        plot(cx - px, cy - py);
        plot(cx + py, cy + px);
        plot(cx - py, cy + px);
        plot(cx + py, cy - px);
        plot(cx - py, cy - px);
        ++py;
        if (err < 0) {
            err += 2 * std::int64_t(py) + 1;
        } else {
            --px;
            err += 2 * (std::int64_t(py) - px) + 1;
        }
    }
}

void Services::setTextColour(int colour) {
    checkColour(colour, "setTextColour");
    textColour_ = colour;
}

void Services::moveCursor(int row, int column) {
    if (row < 1 || row > textRows || column < 1 || column > textColumns) {
        throw UsageError("moveCursor: row " + std::to_string(row) + ", column " + std::to_string(column) +
                         " is outside rows 1..30, columns 1..80");
    }
    cursorRow_ = row;
    cursorColumn_ = column;
}

void Services::drawGlyph(unsigned char character) {
    const Glyph& glyph = cp437Glyphs[character];
    const int x0 = (cursorColumn_ - 1) * cellWidth;
    const int y0 = (cursorRow_ - 1) * cellHeight;
    const auto ink = static_cast<std::uint8_t>(textColour_);
    bool changed = false;
    for (int r = 0; r < cellHeight; ++r) {
        std::uint8_t* p = canvas_.mutableRow(y0 + r) + x0;
        const unsigned bits = glyph[static_cast<std::size_t>(r)];
        for (int b = 0; b < cellWidth; ++b) {
            const std::uint8_t colour = (bits & (0x80u >> b)) ? ink : std::uint8_t{0};
            changed |= p[b] != colour;
            p[b] = colour;
        }
    }
    // A glyph that changed at all is pushed whole; one printed again as it stands is not.
    if (changed) canvas_.markDamaged({x0, y0, x0 + cellWidth - 1, y0 + cellHeight - 1});
}

// Text beyond column 80 goes on at column 1 of the next row; rows below 30
// are not drawn (the program never gets there).
void Services::printText(std::string_view text, bool endLine) {
    for (const char ch : text) {
        if (cursorColumn_ > textColumns) {
            cursorColumn_ = 1;
            cursorRow_ = std::min(cursorRow_ + 1, textRows + 1);
        }
        if (cursorRow_ <= textRows) drawGlyph(static_cast<unsigned char>(ch));
        ++cursorColumn_;
    }
    if (endLine) {
        cursorColumn_ = 1;
        cursorRow_ = std::min(cursorRow_ + 1, textRows + 1);
    }
}

void Services::printFormatted(std::string_view mask, std::initializer_list<FormatValue> values, bool endLine) {
    printText(formatUsing(mask, std::span<const FormatValue>(values.begin(), values.size())), endLine);
}

void Services::clearScreen() {
    canvas_.fill(0);
    cursorRow_ = 1;
    cursorColumn_ = 1;
    current_ = {screenWidth / 2, screenHeight / 2};
}

float Services::secondsSinceMidnight() {
    return static_cast<float>(device_.hundredthsSinceMidnight() / 100.0);
}

void Services::endProgram() { throw ProgramEnd{0}; }

}  // namespace zeltravdos
