// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "geometry/events.h"
#include "platform/colours.h"

class QAction;

namespace zeltrav4 {

class Form2;

// The marks of picked events: a colour the scene itself never draws, in
// any view (a palette maps it like every other).
inline constexpr Palette eventMarkColour = Palette::lightRed;

// One picked event's mark over the picture: a ring (the first pick) or a
// square (the second) around the event's pixel, a widget of its own over
// the surface, so that the surface's image never holds it and hiding it
// shows the picture as it was. Clicks go through it to the surface.
class EventMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int radius = 5;  // logical pixels
    EventMark(QWidget* parent, int which);
    int which() const { return which_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int which_;
};

// The events picked on the picture: a left click on the surface picks the
// nearest event it shows (geometry/events.h) within reach; a second pick
// keeps the first, a third starts over; Esc (clearAction) clears them, as
// does a new speed, view or y axis (the events and their places change).
// The first pick opens the figures window, which reads them in both frames.
// Nothing is drawn until a pick.
class EventPicker : public QObject {
    Q_OBJECT
public:
    static constexpr double reachPixels = 12;  // logical pixels

    explicit EventPicker(Form2* form);

    // The picture as the surface shows it now, in L.
    PictureView view() const;
    // Picks the event nearest to a point of the surface (logical pixels);
    // false, and the picks kept, when none is within reach.
    bool pickAt(QPointF surfacePoint);
    void clear();
    const QList<ShownEvent>& picks() const { return picks_; }
    // The speed the picks were made at, the scene's own.
    double beta() const;
    // The marks made so far, shown or not (none before the first pick): for the picture's exports.
    QList<QWidget*> marks() const;

    QAction* clearAction = nullptr;

signals:
    void picksChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeMarks();
    void keepMarksInSight();

    Form2* form_;
    QList<ShownEvent> picks_;
    QList<EventMark*> marks_;
};

}  // namespace zeltrav4
