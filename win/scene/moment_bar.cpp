// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/moment_bar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "geometry/cycle_time.h"
#include "scene/form2.h"

namespace zeltrav4 {
namespace {

// The figures' own number format: a plus sign on positive times, no "-0".
QString signedNumber(double value, int decimals, const QLocale& locale) {
    // With 2 decimals the bound is 0.005, so -0.004 and 0.004 both become 0 and print without any
    // sign.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
    const QString text = locale.toString(value, 'f', decimals);
    return value > 0 ? locale.positiveSign() + text : text;
}

QString timeName(bool fromMoving) { return fromMoving ? QStringLiteral("t'") : QStringLiteral("t"); }

// The default stands for back, so a mark added to the enum needs its own case here and in
// markName, or it would show as back.
double markTime(const CycleMarks& m, MomentBar::Mark mark) {
    switch (mark) {
    case MomentBar::emission: return m.emission;
    case MomentBar::zero: return m.zero;
    case MomentBar::firstReflection: return m.firstReflection;
    case MomentBar::lastReflection: return m.lastReflection;
    default: return m.back;
    }
}

QString markName(MomentBar::Mark mark) {
    switch (mark) {
    case MomentBar::emission: return MomentBar::tr("Uitzenden");
    case MomentBar::zero: return MomentBar::tr("Tijd nul");
    case MomentBar::firstReflection: return MomentBar::tr("Eerste weerkaatsing");
    case MomentBar::lastReflection: return MomentBar::tr("Laatste weerkaatsing");
    default: return MomentBar::tr("Terug in het midden");
    }
}

}  // namespace

MomentBar::MomentBar(Form2* form, QWidget* parent) : QWidget(parent), form_(form) {
    setAccessibleName(tr("moment in beeld"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    readout = new QLabel;
    readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(readout);
    slider = new QSlider(Qt::Horizontal);
    slider->setAccessibleName(tr("stap in de cyclus"));
    slider->setToolTip(tr("Pauzeert en toont de stap; losgelaten blijft het beeld daar staan"));
    box->addWidget(slider);
    auto* grid = new QGridLayout;
    box->addLayout(grid);
    for (int m = 0; m < markCount; ++m) {
        auto* b = new QPushButton;
        b->setFocusPolicy(Qt::TabFocus);
        // Three to a row: marks 0 to 2 on the first row, marks 3 and 4 on the second.
        grid->addWidget(b, m / 3, m % 3);
        marks[std::size_t(m)] = b;
        connect(b, &QPushButton::clicked, this, [this, m] {
            // The step is worked out at the click, from the speed and viewpoint the form has then.
            if (form_) goTo(markStep(*form_, Mark(m)));
        });
    }
    // show() blocks the slider's signals, so only moves made by the user arrive here.
    connect(slider, &QSlider::valueChanged, this, [this](int step) { goTo(step); });
    // Pressing pauses before the handle has moved, so that a running picture does not pull it
    // away.
    connect(slider, &QSlider::sliderPressed, this, [this] {
        if (form_) form_->setPaused(true);
    });
    // Steps can come fast, so they go through the time limit in follow; the other signals refresh
    // at once.
    connect(form, &Form2::stepDrawn, this, &MomentBar::follow);
    connect(form, &Form2::stepShown, this, &MomentBar::refresh);
    connect(form, &Form2::pausedChanged, this, &MomentBar::refresh);
    connect(form, &Form2::cycleEnded, this, &MomentBar::refresh);
    refresh();
}

QString MomentBar::timeText(const Form2& form, int decimals, const QLocale& locale) {
    const double t = shownTime(form.pictureTime(), form.gamma, form.unitLength, form.viewFromMoving);
    return QStringLiteral("%1 = %2").arg(timeName(form.viewFromMoving), signedNumber(t, decimals, locale));
}

// The way back from timeText: the mark's time in the chosen view becomes the loop's own time, and
// the nearest of the cycle's steps is taken.
long MomentBar::markStep(const Form2& form, Mark mark) {
    const CycleMarks m = cycleMarks(form.beta, form.gamma, form.viewFromMoving);
    return stepNearest(form.cycleStepTimes(), loopTime(markTime(m, mark), form.gamma, form.unitLength, form.viewFromMoving));
}

void MomentBar::goTo(long step) {
    if (!form_) return;
    // Pausing comes first, since seekStep does nothing unless paused. If it still refuses, say
    // because a redraw is pending, refresh puts the slider back on the step drawn.
    form_->setPaused(true);
    form_->seekStep(step);
    refresh();
}

void MomentBar::follow() {
    if (!form_) return;
    if (form_->paused()) return refresh();  // a step of its own: exact
    // At 2 ms a step, about one step in 125 passes. Every display restarts the clock, those from
    // refresh too.
    if (shown_.isValid() && shown_.elapsed() < followMilliseconds) return;
    show(false);
}

void MomentBar::refresh() { show(form_ && form_->paused()); }

void MomentBar::show(bool exact) {
    if (!form_) return;
    shown_.start();
    const Form2& f = *form_;
    const long steps = long(f.cycleStepTimes().size());
    readout->setText(exact ? tr("Moment in beeld: %1, stap %2 van %3").arg(timeText(f, 3)).arg(f.stepsDrawn).arg(steps)
                           : tr("Moment in beeld: %1").arg(timeText(f, 2)));
    {
        // Without this, setRange or setValue would call goTo, and following a running picture
        // would pause it.
        const QSignalBlocker quiet(slider);  // moved by the picture, not to it
        // The range goes first because setValue clamps to it: a longer cycle's step would be cut
        // to the old maximum. Value 0 is the picture before the first step.
        slider->setRange(0, int(steps));
        slider->setValue(int(f.stepsDrawn));
    }
    // Computed again each time, as the form's speed and viewpoint may have changed since the last
    // display.
    const CycleMarks m = cycleMarks(f.beta, f.gamma, f.viewFromMoving);
    for (int k = 0; k < markCount; ++k) {
        marks[std::size_t(k)]->setText(QStringLiteral("%1\n%2 = %3")
                                           .arg(markName(Mark(k)), timeName(f.viewFromMoving),
                                                signedNumber(markTime(m, Mark(k)), 2, QLocale())));
    }
}

}  // namespace zeltrav4
