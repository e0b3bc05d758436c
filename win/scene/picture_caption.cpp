// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/picture_caption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <cmath>

#include "platform/colours.h"
#include "scene/form2.h"
#include "scene/moment_bar.h"

namespace zeltrav4 {

// Up to 15 significant digits without trailing zeros: a speed of 0.6 reads 0.6, with the locale's
// decimal sign.
QString PictureCaption::text(const Form2& form) {
    return tr("%1 (v/c = %2)").arg(MomentBar::timeText(form, 3), QLocale().toString(form.beta, 'g', 15));
}

QImage PictureCaption::below(const QImage& picture, const QString& text, qreal ratio, const ColourMap& colours) {
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    // Text and margin scale with the picture: at ratio 1.5 the font is 21 pixels high and the
    // margin 6.
    font.setPixelSize(int(std::lround(14 * ratio)));
    const QFontMetrics metrics(font);
    const int margin = int(std::lround(4 * ratio));
    QImage out(picture.width(), picture.height() + metrics.height() + 2 * margin, QImage::Format_RGB32);
    out.fill(colours(paletteColour(Palette::black)));
    QPainter painter(&out);
    painter.drawImage(0, 0, picture);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colours(paletteColour(Palette::white))));
    // drawText wants the baseline, so the ascent is added to bring the letters' top just under the
    // margin.
    painter.drawText(margin, picture.height() + margin + metrics.ascent(), text);
    return out;
}

}  // namespace zeltrav4
