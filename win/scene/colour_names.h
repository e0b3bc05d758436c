// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QCoreApplication>
#include <QRgb>
#include <QString>

namespace zeltrav4 {

// A colour of the palette in words, as the figures' sentences name them
// ("felcyaan", "olijfgroen"), for a screen reader; another colour by its
// code.
class ColourNames {
    Q_DECLARE_TR_FUNCTIONS(ColourNames)
public:
    static QString of(QRgb colour);
};

}  // namespace zeltrav4
