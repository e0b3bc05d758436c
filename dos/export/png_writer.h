// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/palette.h"
#include "export/whole_file.h"

namespace zeltravdos {

// Writes the canvas as a 640x480 RGB PNG in the exact palette colours,
// whole or not at all (WholeFile). Throws FileWriteError on failure.
// The canvas in the palette's colours.
void writePng(const Canvas& canvas, const std::string& path, const Palette& palette = vgaPalette);

}  // namespace zeltravdos
