// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/event_picker.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "scene/event_readout.h"
#include "scene/form2.h"
#include "scene/form_fig.h"

namespace zeltrav4 {

EventMark::EventMark(QWidget* parent, int which) : QWidget(parent), which_(which) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(2 * radius + 1, 2 * radius + 1);
    hide();
}

void EventMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgb(paletteColour(eventMarkColour)), 1));
    const QRectF around(0.5, 0.5, 2 * radius, 2 * radius);
    if (which_ == 0) {
        p.drawEllipse(around);
    } else {
        p.drawRect(around);
    }
}

EventPicker::EventPicker(Form2* form) : QObject(form), form_(form) {
    clearAction = new QAction(tr("Gebeurtenissen wissen"), this);
    clearAction->setShortcut(QKeySequence(Qt::Key_Escape));
    form->addAction(clearAction);
    connect(clearAction, &QAction::triggered, this, &EventPicker::clear);
    form->surface->installEventFilter(this);
    // A new speed, view or y axis: other events, or other places for them.
    for (QScrollBar* bar : {form->HScroll1, form->HScroll3, form->HScroll4})
        connect(bar, &QScrollBar::valueChanged, this, &EventPicker::clear);
    connect(form->Option3, &QRadioButton::toggled, this, &EventPicker::clear);  // Option4 goes with it
}

double EventPicker::beta() const { return form_->beta; }

PictureView EventPicker::view() const {
    const double L = form_->unitLength, G = form_->gammaLength / L;
    // Before a cycle's first step its time is -G, every dot at the emission.
    return {form_->beta, {form_->yU, form_->yV}, form_->view3D, form_->viewFromMoving,
            std::clamp(form_->time / L, -G, G), form_->rayIndexMax};
}

bool EventPicker::pickAt(QPointF at) {
    const DrawingSurface& s = *form_->surface;
    const double L = form_->unitLength;
    if (!s.hasWorld() || s.width() <= 0 || s.height() <= 0 || !(L > 0)) return false;
    // World units per logical pixel, as toWidget places world points.
    const double perX = (s.worldRight() - s.worldLeft()) / s.width(), perY = (s.worldBottom() - s.worldTop()) / s.height();
    const ScreenPoint point{(s.worldLeft() + at.x() * perX) / L, (s.worldTop() + at.y() * perY) / L};
    const std::optional<ShownEvent> picked = pickEvent(view(), point, reachPixels * std::abs(perX) / L);
    if (!picked) return false;
    if (picks_.size() == 2) picks_.clear();
    picks_.append(*picked);
    placeMarks();
    emit picksChanged();
    const bool opening = !form_->figuresWindow || form_->figuresWindow->isHidden();
    form_->showFigures();  // opened, or raised over the window the click raised
    if (opening) keepMarksInSight();
    return true;
}

// The figures window opens left of the panel, where the front of the ring
// often is: over a mark, it goes to the main window's left edge instead.
// Once open, it stays where the user puts it.
void EventPicker::keepMarksInSight() {
    QWidget* figures = form_->figuresWindow;
    if (!figures) return;
    const QRect covered(figures->pos(), figures->frameSize());
    const bool coversMark = std::any_of(marks_.begin(), marks_.end(), [&](const EventMark* mark) {
        return mark->isVisible() && covered.intersects(QRect(mark->mapToGlobal(QPoint(0, 0)), mark->size()));
    });
    if (coversMark) figures->move(form_->mapToGlobal(QPoint(0, 0)).x(), figures->y());
}

void EventPicker::clear() {
    const bool had = !picks_.isEmpty();
    picks_.clear();
    placeMarks();
    if (had) emit picksChanged();
}

QList<QWidget*> EventPicker::marks() const { return {marks_.begin(), marks_.end()}; }

// The marks are made at the first pick: until then the window is as it was.
void EventPicker::placeMarks() {
    const double L = form_->unitLength;
    while (marks_.size() < picks_.size()) {
        auto* mark = new EventMark(form_, int(marks_.size()));
        mark->setAccessibleName(tr("gebeurtenis %1").arg(marks_.size() + 1));
        mark->stackUnder(form_->Picture1);
        marks_.append(mark);
    }
    for (qsizetype k = 0; k < marks_.size(); ++k) {
        EventMark* mark = marks_[k];
        if (k >= picks_.size()) {
            mark->hide();
            continue;
        }
        const ScreenPoint p = project(picks_[k].rest, {form_->yU, form_->yV}, form_->view3D);
        mark->move(form_->surface->mapTo(form_, form_->surface->toWidget(p.u * L, p.v * L)) -
                   QPoint(EventMark::radius, EventMark::radius));
        mark->setAccessibleDescription(EventTexts::name(picks_[k]));
        mark->show();
    }
}

bool EventPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_->surface) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) pickAt(mouse->position());
        } else if (event->type() == QEvent::Resize && !picks_.isEmpty()) {
            // The world follows the surface's new size (Form2::Form_Resize), then the marks it.
            QMetaObject::invokeMethod(this, &EventPicker::placeMarks, Qt::QueuedConnection);
        }
    }
    return false;
}

}  // namespace zeltrav4
