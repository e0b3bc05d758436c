// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <initializer_list>
#include <map>
#include <memory>

#include "scene/form2.h"
#include "platform/twips.h"

namespace zeltrav4::test {

// The program's own style, so that controls look and answer as in the program.
inline void useProgramStyle() { QApplication::setStyle(QStringLiteral("Fusion")); }

// A main window with its timer stopped: tests start cycles themselves.
inline std::unique_ptr<Form2> openForm(bool maximised) {
    auto form = std::make_unique<Form2>();
    form->Timer1.stop();
    form->stepPeriod = std::chrono::microseconds(0);
    if (maximised) {
        form->showMaximized();
    } else {
        form->show();
    }
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

// Runs one cycle and keeps the surface as it was after each of `steps` steps.
inline std::map<long, QImage> picturesAtSteps(Form2& form, std::initializer_list<long> steps) {
    std::map<long, QImage> kept;
    const auto keep = QObject::connect(&form, &Form2::stepDrawn, &form, [&] {
        for (const long step : steps)
            if (form.stepsDrawn == step) kept[step] = form.surface->image();
    });
    form.Timer1_Timer();
    QObject::disconnect(keep);
    return kept;
}

// Runs one cycle and keeps the surface as it was after `step` steps.
inline QImage pictureAtStep(Form2& form, long step) { return picturesAtSteps(form, {step})[step]; }

// Where a part of a scroll bar lies, in the bar's own coordinates.
inline QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The buttons and groups of the panel whose accessible name lacks the
// caption they show (without its "&"), case aside: "Option2: ...".
inline QStringList captionsMissingFromNames(const Form2& form) {
    QStringList missing;
    const auto check = [&](QWidget* w, QString caption) {
        caption.remove(u'&');
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        if (!name.contains(caption, Qt::CaseInsensitive)) missing << QStringLiteral("\"%1\" is not in \"%2\"").arg(caption, name);
    };
    for (QAbstractButton* b : form.Picture1->findChildren<QAbstractButton*>()) check(b, b->text());
    for (QGroupBox* g : form.Picture1->findChildren<QGroupBox*>()) check(g, g->title());
    return missing;
}

}  // namespace zeltrav4::test

namespace zeltrav4::test {

inline constexpr QRgb black = 0xFF000000, lightGrey = 0xFFC0C0C0, grey = 0xFF808080, cyan = 0xFF008080,
                      magenta = 0xFF800080, red = 0xFF800000, green = 0xFF008000, brightWhite = 0xFFFFFFFF,
                      brightYellow = 0xFFFFFF00, brightCyan = 0xFF00FFFF, brightBlue = 0xFF0000FF,
                      brightMagenta = 0xFFFF00FF;

// Reading the surface of a main window in world coordinates.
struct Picture {
    const Form2& form;
    QImage image;

    explicit Picture(const Form2& f) : form(f), image(f.surface->image()) {}
    // The colour at world point (u, v), or 0 off the surface.
    QRgb at(double u, double v) const {
        const QPoint p = form.surface->toPixel(u, v);
        return image.rect().contains(p) ? image.pixel(p) : 0;
    }
    // The pixel of (u, v) or one of its eight neighbours: for points inside lines.
    bool near(double u, double v, QRgb colour) const {
        const QPoint p = form.surface->toPixel(u, v);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(p + QPoint(dx, dy)) && image.pixel(p + QPoint(dx, dy)) == colour) return true;
        return false;
    }
    // The share of 19 points inside the segment that are near the colour.
    double shareAlong(double u0, double v0, double u1, double v1, QRgb colour) const {
        int inside = 0, hits = 0;
        for (int k = 1; k < 20; ++k) {
            const double s = k / 20.0, u = u0 + s * (u1 - u0), v = v0 + s * (v1 - v0);
            if (!image.rect().contains(form.surface->toPixel(u, v))) continue;
            ++inside;
            hits += near(u, v, colour);
        }
        return inside == 0 ? 0 : double(hits) / inside;
    }
    bool allBackground() const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != black) return false;
        return true;
    }
};

}  // namespace zeltrav4::test
