// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include "platform/colour_map.h"

namespace zeltrav4 {

class Form2;

// A caption under an exported picture: the picture's time as the scene
// uses it and v/c ("t = -0,750 (v/c = 0,6)"), white on black as the
// colour scheme shows them, in a font without smoothed edges, so that a
// GIF's pictures keep the colours they had and their captions differ only
// where their numbers do.
class PictureCaption {
    Q_DECLARE_TR_FUNCTIONS(zeltrav4::PictureCaption)
public:
    static QString text(const Form2& form);
    // The picture, `ratio` device pixels to a logical one, over a strip of
    // the same width that holds the text.
    static QImage below(const QImage& picture, const QString& text, qreal ratio, const ColourMap& colours);
};

}  // namespace zeltrav4
