// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/colour_names.h"

#include <QColor>
#include <array>

#include "platform/colours.h"

namespace zeltrav4 {

// Turns a colour into a word by comparing it with each palette entry in turn; the matching index
// picks the Dutch name, which is then translated. A colour outside the palette comes back as Qt's
// "#rrggbb" text.
QString ColourNames::of(QRgb colour) {
    // In the palette's order.
    static constexpr std::array<const char*, paletteSize> names{
        QT_TR_NOOP("zwart"),      QT_TR_NOOP("donkerblauw"), QT_TR_NOOP("groen"),      QT_TR_NOOP("cyaan"),
        QT_TR_NOOP("donkerrood"), QT_TR_NOOP("magenta"),     QT_TR_NOOP("olijfgroen"), QT_TR_NOOP("lichtgrijs"),
        QT_TR_NOOP("donkergrijs"), QT_TR_NOOP("blauw"),      QT_TR_NOOP("felgroen"),   QT_TR_NOOP("felcyaan"),
        QT_TR_NOOP("rood"),       QT_TR_NOOP("felmagenta"),  QT_TR_NOOP("geel"),       QT_TR_NOOP("wit")};
    for (int i = 0; i < paletteSize; ++i) {
        // Alpha is forced to opaque before comparing, so a colour given as 0x00RRGGBB matches as
        // well.
        if (paletteColour(static_cast<Palette>(i)) == (colour | 0xFF000000u)) return tr(names[std::size_t(i)]);
    }
    return QColor::fromRgb(colour).name();
}

}  // namespace zeltrav4
