// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QColor>
#include <array>

#include "platform/colour_map.h"

namespace zeltrav4 {

// The Windows 16-colour palette by its numbers: green is (0,128,0), cyan
// (0,128,128), red (128,0,0), magenta (128,0,128), olive (128,128,0), light
// grey (192,192,192), dark grey (128,128,128); the light ones are the full
// colours.
enum class Palette : int {
    black, blue, green, cyan, red, magenta, olive, lightGrey,
    darkGrey, lightBlue, lightGreen, lightCyan, lightRed, lightMagenta, yellow, white
};
inline constexpr int paletteSize = 16;
QRgb paletteColour(Palette colour);

// The fixed bright colours of the scene.
inline constexpr QRgb brightWhite = 0xFFFFFFFF;
inline constexpr QRgb brightYellow = 0xFFFFFF00;
inline constexpr QRgb brightCyan = 0xFF00FFFF;
inline constexpr QRgb brightBlue = 0xFF0000FF;
inline constexpr QRgb brightMagenta = 0xFFFF00FF;
// The traces of the rays by cycle (cycleCount); a trace in black wipes them.
inline constexpr std::array<Palette, 4> traceColours{Palette::black, Palette::darkGrey, Palette::red, Palette::green};

// The fixed colours of the controls, the same on every desktop palette.
inline constexpr QRgb movingAxisText = brightCyan;  // x' and t' over the scene
inline constexpr QRgb buttonFace = 0xFFFFFFC0;      // End and >?, light yellow
inline constexpr QRgb buttonPressedFace = 0xFFE0E0A0;
inline constexpr QRgb buttonCaption = 0xFF000000;
inline constexpr QRgb buttonBorder = 0xFF606060;
inline constexpr QRgb helpForeground = brightBlue;  // the help window's text box
inline constexpr QRgb helpBackground = buttonFace;

// Windows system colours by index, as this desktop shows them.
enum class SystemColour { menu = 4, windowFrame = 6, highlightText = 14 };
QColor systemColour(SystemColour which);

}  // namespace zeltrav4
