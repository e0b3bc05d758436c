// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <cmath>
#endif
#include <deque>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/key_text.h"

namespace zeltravdos {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The screen, keyboard, clock and sound services of the program, over a
// Device. Text and graphics share the one canvas; every call shows at once.
//
// World coordinates (single precision) map onto pixel columns 0..639 and
// rows 0..479 with y growing upwards. Text rows 1..30 and columns 1..80 are
// 8x16 cells: row r covers pixel rows 16(r-1) to 16r-1.
class Services {
public:
    static constexpr int textRows = 30;
    static constexpr int textColumns = 80;
    static constexpr int cellWidth = 8;
    static constexpr int cellHeight = 16;

    explicit Services(Device& device) : device_(device) {}

    void openGraphicsScreen();
    void setWorldWindow(float x1, float y1, float x2, float y2);

    void drawLine(float x1, float y1, float x2, float y2) { drawLine(x1, y1, x2, y2, textColour_); }
    void drawLine(float x1, float y1, float x2, float y2, int colour);
    void drawLineTo(float x2, float y2) { drawLineTo(x2, y2, textColour_); }
    void drawLineTo(float x2, float y2, int colour);
    void drawCircle(float x, float y, float radius, int colour);
    void plotPoint(float x, float y) { plotPoint(x, y, textColour_); }
    void plotPoint(float x, float y, int colour) {
        checkColour(colour, "plotPoint");
        current_ = toPixel(x, y);
        if (Canvas::contains(current_.x, current_.y)) {
            canvas_.set(current_.x, current_.y, static_cast<std::uint8_t>(colour));
        }
    }

    void setTextColour(int colour);
    void moveCursor(int row, int column);
    void printText(std::string_view text, bool endLine);
    void printFormatted(std::string_view mask, std::initializer_list<FormatValue> values, bool endLine);
    void clearScreen();

    // Every poll is the device's; keys typed ahead come first, and a key the
    // device hands out meanwhile waits behind them.
    KeyText pollKey() {
        KeyText key = device_.pollKey();
        if (typedAhead_.empty()) return key;
        if (!key.empty()) typedAhead_.push_back(std::move(key));
        key = std::move(typedAhead_.front());
        typedAhead_.pop_front();
        return key;
    }
    void typeAhead(const std::vector<KeyText>& keys) { typedAhead_.insert(typedAhead_.end(), keys.begin(), keys.end()); }
    // A key typed ahead is a key pressed already: the wait ends at once.
    void waitForKeyPress() {
        if (typedAhead_.empty()) device_.waitForKeyPress();
    }
    float secondsSinceMidnight();
    void playLimitTone() { device_.playLimitTone(); }
    void waitForNextFrame() { device_.waitForNextFrame(); }
    void idleUntil(std::int32_t timeOfDay) { device_.idleUntil(timeOfDay); }
    void cycleBegins(std::int64_t frames) { device_.cycleBegins(frames); }
    void reportScene(const SceneReport& report) { device_.sceneReported(report); }
    [[noreturn]] void endProgram();

    // Read-back, for the devices and the tests.
    const Canvas& canvas() const { return canvas_; }
    int textColour() const { return textColour_; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    PixelPoint currentPoint() const { return current_; }
    PixelPoint toPixel(float x, float y) const {
        return {pixelCoordinate((double(x) - xLeft_) * xScale_), pixelCoordinate((yTop_ - double(y)) * yScale_)};
    }
    int pixelRadius(float radius) const;

    // Far enough off the screen to be harmless, near enough for 64-bit line arithmetic.
    static constexpr double pixelLimit = 1e9;

    // Nearest integer, halves to even (the default rounding mode).
    static int pixelCoordinate(double v) {
        if (!(v > -pixelLimit)) return static_cast<int>(-pixelLimit);  // NaN lands here too
        if (v > pixelLimit) return static_cast<int>(pixelLimit);
#if defined(__SSE2__)
        return _mm_cvtsd_si32(_mm_set_sd(v));  // one instruction; nearbyint is a library call
#else
        return static_cast<int>(std::nearbyint(v));
#endif
    }

private:
    static void checkColour(int colour, const char* operation) {
        if (colour < 0 || colour >= colourCount) badColour(colour, operation);
    }
    [[noreturn]] static void badColour(int colour, const char* operation);
    void rasteriseLine(PixelPoint a, PixelPoint b, std::uint8_t colour);
    void restoreLastLine();
    void drawGlyph(unsigned char character);

    Device& device_;
    std::deque<KeyText> typedAhead_;
    Canvas canvas_;
    int textColour_ = 15;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    PixelPoint current_{screenWidth / 2, screenHeight / 2};

    // The last line drawn whole on the screen: its ends, its colour, and its
    // pixels (as y * screenWidth + x) in steps along its longer axis.
    struct LastLine {
        PixelPoint a{-1, -1}, b{-1, -1};
        std::uint8_t colour = 0;
        bool alongX = true;
        std::vector<std::uint32_t> pixels;
    } lastLine_;

    // Pixel = (x - xLeft) * xScale, (yTop - y) * yScale, both rounded half to
    // even. Until a window is set, world coordinates are pixel coordinates.
    double xLeft_ = 0;
    double yTop_ = 0;
    double xScale_ = 1;
    double yScale_ = -1;
};

}  // namespace zeltravdos
