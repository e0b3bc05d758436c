// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

namespace zeltravdos {

// The program's icon for the window manager, 0xAARRGGBB from the top row,
// generated at build time from the hicolor PNG.
extern const int windowIconWidth;
extern const int windowIconHeight;
extern const std::uint32_t windowIconPixels[];

}  // namespace zeltravdos
