// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QCoreApplication>
#include <QGroupBox>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QStringList>

#include "geometry/events.h"

class QLabel;

namespace zeltrav4 {

class EventPicker;
class Form2;

// The lines the figures window shows of the picked events, with three
// decimals in the locale's format: for each its name and its mark, its
// rest-frame (x, y, t) and its moving-frame (x', y', t'); for two, their
// differences Δt and Δt' and what they show of simultaneity. In L, c = 1.
class EventTexts {
    Q_DECLARE_TR_FUNCTIONS(EventTexts)
public:
    static QString name(const ShownEvent& event);
    static QStringList describe(const QList<ShownEvent>& picks, double beta, const QLocale& locale = QLocale());
};

// "Gebeurtenissen" in the figures window: the picked events as EventTexts
// words them, hidden while none is picked; Esc clears them from here too.
class EventReadout : public QGroupBox {
    Q_OBJECT
public:
    EventReadout(Form2* form, QWidget* window);
    void refresh();
    QLabel* lines = nullptr;

private:
    QPointer<EventPicker> picker_;
};

}  // namespace zeltrav4
