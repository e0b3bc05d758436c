// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/event_readout.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

#include "scene/event_picker.h"
#include "scene/form2.h"

namespace zeltrav4 {

QString EventTexts::name(const ShownEvent& event) {
    const int degrees = event.ray * 10;
    switch (event.kind) {
        case EventKind::emission: return tr("het uitzenden in het midden");
        case EventKind::returnToCentre: return tr("de terugkeer in het midden");
        case EventKind::reflection: return tr("de reflectie van straal %1 (%2°)").arg(event.ray).arg(degrees);
        case EventKind::frontDot: return tr("een stip van het lichtfront, straal %1 (%2°)").arg(event.ray).arg(degrees);
    }
    return {};
}

QStringList EventTexts::describe(const QList<ShownEvent>& picks, double beta, const QLocale& locale) {
    const auto fixed = [&](double value) {
        const QString text = locale.toString(value, 'f', 3);
        return text == locale.toString(-0.0, 'f', 3) ? locale.toString(0.0, 'f', 3) : text;  // no "-0,000"
    };
    static const char* const marks[] = {"○", "□"};
    QStringList lines;
    for (qsizetype k = 0; k < picks.size() && k < 2; ++k) {
        const Event& r = picks[k].rest;
        const Event m = toMovingFrame(r, beta);
        lines << tr("Gebeurtenis %1 (%2): %3").arg(k + 1).arg(QString::fromUtf8(marks[k]), name(picks[k]))
              << tr("ruststelsel: x = %1, y = %2, t = %3").arg(fixed(r.x), fixed(r.y), fixed(r.t))
              << tr("bewegend stelsel: x' = %1, y' = %2, t' = %3").arg(fixed(m.x), fixed(m.y), fixed(m.t));
    }
    if (picks.size() == 2) {
        const EventComparison c = compareEvents(picks[0].rest, picks[1].rest, beta);
        lines << tr("Δt = %1, Δt' = %2 (de tweede min de eerste)").arg(fixed(c.dt), fixed(c.dtMoving));
        if (c.sameMovingTime && !c.sameRestTime) {
            lines << tr("Dezelfde t' en een andere t: gelijktijdig in het bewegende stelsel, niet in het ruststelsel.");
        } else if (c.sameRestTime && !c.sameMovingTime) {
            lines << tr("Dezelfde t en een andere t': gelijktijdig in het ruststelsel, niet in het bewegende stelsel.");
        } else if (c.sameRestTime) {
            lines << tr("Dezelfde t en dezelfde t': gelijktijdig in beide stelsels.");
        } else {
            lines << tr("Een andere t en een andere t': in geen van beide stelsels gelijktijdig.");
        }
    }
    return lines;
}

EventReadout::EventReadout(Form2* form, QWidget* window)
    : QGroupBox(tr("Gebeurtenissen"), window), picker_(form->events) {
    auto* box = new QVBoxLayout(this);
    lines = new QLabel;
    lines->setWordWrap(true);
    lines->setTextFormat(Qt::PlainText);
    lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(lines);
    auto* hint = new QLabel(tr("Een derde klik op het plaatje begint opnieuw; Esc wist de gebeurtenissen."));
    hint->setWordWrap(true);
    box->addWidget(hint);
    window->addAction(form->events->clearAction);
    connect(form->events, &EventPicker::picksChanged, this, &EventReadout::refresh);
    refresh();
}

void EventReadout::refresh() {
    if (!picker_ || picker_->picks().isEmpty()) {
        hide();
        return;
    }
    lines->setText(EventTexts::describe(picker_->picks(), picker_->beta()).join(QLatin1Char('\n')));
    show();
    // The window grows to hold the lines, as high as its width asks once
    // its layout has taken them in.
    QMetaObject::invokeMethod(this, [this] {
        QWidget* w = window();
        if (w == this) return;
        const int needed = w->heightForWidth(w->width());
        if (needed > w->height()) w->resize(w->width(), needed);
    }, Qt::QueuedConnection);
}

}  // namespace zeltrav4
