// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "scene/figures.h"

class QLabel;
class QGridLayout;

namespace zeltrav4 {

class Form2;
class MomentBar;

// "Getallen en legenda": a tool window beside the main one with the scene's
// figures, a sentence on each, and a legend of the colours the current view
// draws in. It follows every change of a setting, paused or not; closed, it
// is deleted. Placed left of the main window's panel, at its top, so that
// it never covers the panel; on a screen too small for it, it scrolls.
class FormFig : public QWidget {
    Q_OBJECT
public:
    explicit FormFig(Form2* form);

    // Shows the scene's settings as they are now.
    void refresh();

    // One label a line of figures, then the legend's swatches and texts.
    QLabel *speed = nullptr, *gamma = nullptr, *inverse = nullptr, *timeRange = nullptr, *standpoint = nullptr,
           *view = nullptr, *dilation = nullptr, *contraction = nullptr, *note = nullptr;
    QList<QLabel*> swatches, legendTexts;
    MomentBar* moment = nullptr;  // the picture's time, the slider and the marks

private:
    void place();

    QPointer<Form2> form_;
    QWidget* content_ = nullptr;  // in a scroll area, for a screen too small for it
    QGridLayout* legend_ = nullptr;
};

}  // namespace zeltrav4
