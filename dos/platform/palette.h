// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace zeltravdos {

// The colours a device shows the canvas's 16 indices in. The picture's
// indices stay what the program draws; only their colours change.
using Palette = std::array<Rgb, colourCount>;

// The palettes to choose from (the setting `palette`): the VGA colours of
// the screen as specified; one for a projector in a lit room, on black;
// one for paper, on white. The two others keep every text at 4.5:1 and
// every line at 3:1 to the background, also with black washed out to 30 %
// grey, and the colours of different meaning apart for red-, green- and
// blue-blind viewers (tests/palette checks them from drawn pixels).
enum class PaletteChoice { standaard, projector, papier };
inline constexpr std::array<PaletteChoice, 3> paletteChoices{PaletteChoice::standaard, PaletteChoice::projector,
                                                             PaletteChoice::papier};

const Palette& paletteOf(PaletteChoice choice);
std::string_view paletteName(PaletteChoice choice);
// The choice a name names ("projector"), if any.
std::optional<PaletteChoice> paletteNamed(std::string_view name);
// "standaard, projector or papier", for --help and a refusal.
std::string paletteNames();

}  // namespace zeltravdos
