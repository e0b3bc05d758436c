// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Each palette keeps the VGA colours' meanings: index 3 is still the moving
// frame's colour, 14 the fronts', and so on. Where an index only colours a
// text of its own (10 the view on the status line, 2 the key list, 12 the
// credits), the two others give it the white of their texts: fewer colours
// on the screen, each of them one meaning. Indices 4 and 9 are not drawn.
#include "platform/palette.h"

#include <algorithm>

namespace zeltravdos {
namespace {

// Black ground; every colour at least 4.5:1 to it washed out, but for the
// lines only (8 dark grey, 13 the cut plane's edge), at least 3:1.
constexpr Palette projector{{
    {0, 0, 0},        {175, 179, 255},  {252, 253, 255},  {8, 213, 203},
    {255, 128, 128},  {255, 155, 192},  {226, 191, 127},  {197, 185, 159},
    {145, 145, 145},  {175, 179, 255},  {252, 253, 255},  {170, 254, 211},
    {252, 253, 255},  {255, 208, 255},  {255, 255, 64},   {252, 253, 255},
}};

// White ground; the same ratios the other way round.
constexpr Palette papier{{
    {255, 255, 255},  {10, 0, 170},     {0, 0, 0},        {12, 98, 113},
    {176, 0, 0},      {148, 46, 167},   {92, 45, 1},      {80, 80, 80},
    {132, 133, 133},  {10, 0, 170},     {0, 0, 0},        {9, 63, 103},
    {0, 0, 0},        {224, 0, 224},    {115, 82, 0},     {0, 0, 0},
}};

constexpr std::array<std::string_view, 3> names{"standaard", "projector", "papier"};

}  // namespace

const Palette& paletteOf(PaletteChoice choice) {
    switch (choice) {
        case PaletteChoice::projector: return projector;
        case PaletteChoice::papier: return papier;
        case PaletteChoice::standaard: break;
    }
    return vgaPalette;
}

std::string_view paletteName(PaletteChoice choice) { return names[static_cast<std::size_t>(choice)]; }

std::optional<PaletteChoice> paletteNamed(std::string_view name) {
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) return std::nullopt;
    return paletteChoices[static_cast<std::size_t>(at - names.begin())];
}

std::string paletteNames() {
    return std::string(names[0]) + ", " + std::string(names[1]) + " or " + std::string(names[2]);
}

}  // namespace zeltravdos
