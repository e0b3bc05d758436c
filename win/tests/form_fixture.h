// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <memory>

#include "form2.h"
#include "twips.h"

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

}  // namespace zeltrav4::test
