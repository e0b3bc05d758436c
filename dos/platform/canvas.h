// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <cstdint>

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

// The persistent picture. Every write lands at once; the rectangle of
// pixels changed since the device last looked is kept so that a device
// can push only what changed.
class Canvas {
public:
    static constexpr bool contains(int x, int y) {
        return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
    }

    std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
    const std::uint8_t* row(int y) const { return pixels_.data() + index(0, y); }

    // x, y must lie on the screen.
    void set(int x, int y, std::uint8_t colour) {
        pixels_[index(x, y)] = colour;
        if (x < dirty_.left) dirty_.left = x;
        if (x > dirty_.right) dirty_.right = x;
        if (y < dirty_.top) dirty_.top = y;
        if (y > dirty_.bottom) dirty_.bottom = y;
    }

    // Writes that bypass set() report their rectangle here.
    std::uint8_t* mutableRow(int y) { return pixels_.data() + index(0, y); }
    void markDirty(const PixelRect& r);

    void fill(std::uint8_t colour);

    // The changed rectangle since the last call; resets it.
    PixelRect takeDirty();
    const PixelRect& dirty() const { return dirty_; }

private:
    static constexpr std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * screenWidth + static_cast<std::size_t>(x);
    }

    std::array<std::uint8_t, screenWidth * screenHeight> pixels_{};
    PixelRect dirty_ = PixelRect::whole();
};

}  // namespace zeltravdos
