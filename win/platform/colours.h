// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QColor>

namespace zeltrav4 {

// The Windows 16-colour palette: 0 black, 2 green (0,128,0), 3 cyan
// (0,128,128), 4 red (128,0,0), 5 magenta (128,0,128), 7 light grey
// (192,192,192), 8 grey (128,128,128), and so on.
QRgb paletteColour(int number);

// The fixed bright colours of the scene.
inline constexpr QRgb brightWhite = 0xFFFFFFFF;
inline constexpr QRgb brightYellow = 0xFFFFFF00;
inline constexpr QRgb brightCyan = 0xFF00FFFF;
inline constexpr QRgb brightBlue = 0xFF0000FF;
inline constexpr QRgb brightMagenta = 0xFFFF00FF;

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
