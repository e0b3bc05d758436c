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
