// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zeltravdos {

// The VGA 640x480 16-colour screen: one colour index per pixel, column x
// from 0 (left) to 639, row y from 0 (top) to 479.
inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;
inline constexpr int colourCount = 16;

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The indices of the VGA default palette, by their usual names.
namespace vga {
enum Colour : int {
    black, blue, green, cyan, red, magenta, brown, lightGrey,
    darkGrey, lightBlue, lightGreen, lightCyan, lightRed, lightMagenta, yellow, white,
};
}  // namespace vga

// The standard VGA default palette; the program never changes it.
inline constexpr std::array<Rgb, colourCount> vgaPalette{{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

// Inclusive pixel rectangle; empty when right < left.
struct PixelRect {
    int left = screenWidth;
    int top = screenHeight;
    int right = -1;
    int bottom = -1;

    bool empty() const { return right < left || bottom < top; }
    static PixelRect whole() { return {0, 0, screenWidth - 1, screenHeight - 1}; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The persistent picture. Every write lands at once. What changed since the
// device last looked is kept as damaged cells of 2x2 pixels, so that a device
// can push just the cells that changed (at most 4 pixels for each one
// changed). A write of the colour a pixel already has changes nothing.
class Canvas {
public:
    static constexpr int cellSize = 2;
    static constexpr int cellColumns = screenWidth / cellSize;
    static constexpr int cellRows = screenHeight / cellSize;
    static constexpr unsigned cellCount = cellColumns * cellRows;

    static constexpr bool contains(int x, int y) {
        return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
    }

    std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
    const std::uint8_t* row(int y) const { return pixels_.data() + index(0, y); }

    // x, y must lie on the screen. Without a branch, since whether a point's
    // pixel already has its colour is a coin toss in the animation, and
    // without reading the marks back: an unchanged pixel marks the spare
    // cell and row past the end, which nothing reads.
    void set(int x, int y, std::uint8_t colour) {
        const std::size_t at = index(x, y);
        const std::uint8_t old = pixels_[at];
        const bool changed = old != colour;
        pixels_[at] = colour;
        const unsigned cellRow = unsigned(y) / cellSize;
        cells_[changed ? cellRow * cellColumns + unsigned(x) / cellSize : cellCount] = 1;
        rowsDamaged_[changed ? cellRow : cellRows] = 1;
        if (changed & (old == watched_)) noteOverwrite(at);
    }

    // Writes that bypass set() report what they changed here. The watch
    // below does not see them: their writer marks a rectangle, which breaks
    // it, or starts a new watch once done.
    std::uint8_t* mutableRow(int y) { return pixels_.data() + index(0, y); }
    void markPixel(int x, int y) {
        const unsigned cellRow = unsigned(y) / cellSize;
        cells_[cellRow * cellColumns + unsigned(x) / cellSize] = 1;
        rowsDamaged_[cellRow] = 1;
    }
    void markDamaged(const PixelRect& r);

    // A watch on the pixels of one colour: which of them writes changed since
    // watch(), as indices y * screenWidth + x, up to a limit. A rectangle
    // written, a fill or more changes than the limit break it.
    void watch(std::uint8_t colour) {
        watched_ = colour;
        overwrittenCount_ = 0;
        watchBroken_ = false;
    }
    bool watchHolds() const { return watched_ < colourCount && !watchBroken_; }
    const std::uint32_t* overwrittenBegin() const { return overwritten_.data(); }
    const std::uint32_t* overwrittenEnd() const { return overwritten_.data() + overwrittenCount_; }

    void fill(std::uint8_t colour);

    // Whether anything changed since the damage was last taken.
    bool damaged() const;
    // Forgets the damage, for a device that pushes the whole picture.
    void discardDamage();
    // The damaged cells since the last call as rectangles, in rows of cells
    // from the top, runs of cells in a row joined, and runs of the same
    // columns in successive rows joined; resets them.
    void takeDamage(std::vector<PixelRect>& rects);

private:
    static constexpr std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * screenWidth + static_cast<std::size_t>(x);
    }
    std::array<std::uint8_t, screenWidth * screenHeight> pixels_{};
    // Each with its spare entry at the end.
    std::array<std::uint8_t, cellCount + 1> cells_ = filled<cellCount + 1>();
    std::array<std::uint8_t, cellRows + 1> rowsDamaged_ = filled<cellRows + 1>();
    std::vector<std::size_t> open_, nextOpen_;  // takeDamage's rectangles still growing downwards

    void noteOverwrite(std::size_t at) {
        if (overwrittenCount_ == overwritten_.size()) {
            watchBroken_ = true;
            return;
        }
        overwritten_[overwrittenCount_++] = static_cast<std::uint32_t>(at);
    }
    static constexpr std::uint8_t noColour = 0xff;
    std::uint8_t watched_ = noColour;
    bool watchBroken_ = false;
    std::size_t overwrittenCount_ = 0;
    std::array<std::uint32_t, 64> overwritten_{};

    template <std::size_t N>
    static constexpr std::array<std::uint8_t, N> filled() {
        std::array<std::uint8_t, N> a{};
        a.fill(1);
        return a;
    }
};

}  // namespace zeltravdos
