// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>

#include "platform/canvas.h"

namespace zeltravdos {

// The animation's colours, by palette number.
inline constexpr int ringColour = vga::magenta;
inline constexpr int ringEdgeColour = vga::lightMagenta;  // the cut plane's edge at y = +R
inline constexpr int frontColour = vga::yellow;
inline constexpr int worldLineColour = vga::cyan;
inline constexpr std::array<float, 4> traceColours{vga::black, vga::darkGrey, vga::brown, vga::darkGrey};  // by cycleCount
// The marks a device may put over the screen for picked events: a colour
// the animation's screen never shows (the key list's credits only).
inline constexpr int eventMarkColour = vga::lightRed;

}  // namespace zeltravdos
