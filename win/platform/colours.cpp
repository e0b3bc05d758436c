// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/colours.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <stdexcept>
#include <string>

namespace zeltrav4 {

QRgb paletteColour(Palette colour) {
    const int number = static_cast<int>(colour);
    static constexpr std::array<QRgb, 16> palette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (number < 0 || number >= paletteSize) throw std::out_of_range("palette colour " + std::to_string(number));
    return 0xFF000000u | palette[static_cast<std::size_t>(number)];
}

namespace {

// By palette number. Where the scene does not draw a colour (dark blue,
// light green, light red), it takes the one of its kin that it draws.
constexpr std::array<QRgb, paletteSize> projector{
    0x000000, 0x8980FF, 0x5DD81B, 0x01ABBD, 0xFF5253, 0xDD6BA7, 0xC0C040, 0xC1C1C1,
    0x959089, 0x8980FF, 0x5DD81B, 0x5FFFFF, 0xFF5253, 0xFE95FF, 0xE8FF01, 0xFDF7EE};
constexpr std::array<QRgb, paletteSize> papier{
    0xFFFFFF, 0x0302FB, 0x577B45, 0x068182, 0xC00000, 0x780593, 0x666B00, 0x616161,
    0x635341, 0x0302FB, 0x577B45, 0x295D71, 0xC00000, 0xDC29DC, 0xA18100, 0x000000};
constexpr std::array<const char*, 3> names{"standaard", "projector", "papier"};

}  // namespace

const char* schemeName(ColourScheme scheme) { return names[static_cast<std::size_t>(scheme)]; }

std::optional<ColourScheme> schemeNamed(const QString& name) {
    for (const ColourScheme s : colourSchemes)
        if (name == QLatin1String(schemeName(s))) return s;
    return std::nullopt;
}

ColourMap::ColourMap(ColourScheme scheme) : scheme_(scheme) {
    const auto& shown = scheme == ColourScheme::papier ? papier : projector;
    for (int i = 0; i < paletteSize; ++i)
        pairs_[std::size_t(i)] = {paletteColour(static_cast<Palette>(i)), 0xFF000000u | shown[std::size_t(i)]};
}

QColor systemColour(SystemColour which) {
    switch (which) {
        case SystemColour::menu: return QApplication::palette().color(QPalette::Window);
        case SystemColour::windowFrame: return Qt::black;  // the scene erases in black
        // Over the black scene: the standard scheme's white, which every palette's own may not be.
        case SystemColour::highlightText: return Qt::white;
    }
    return Qt::black;
}

}  // namespace zeltrav4
