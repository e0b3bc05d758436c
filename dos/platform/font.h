// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <cstdint>

namespace zeltravdos {

// One 8x16 character cell: 16 row bytes, top row first, bit 7 the leftmost pixel.
using Glyph = std::array<std::uint8_t, 16>;

// The standard VGA glyphs in code page 437 order, generated at build time
// from the system's console font.
extern const std::array<Glyph, 256> cp437Glyphs;

}  // namespace zeltravdos
