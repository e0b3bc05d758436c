// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/focus_mark.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace zeltrav4 {

// Tracks whether a control's focus came from the keyboard and paints a frame over the control
// while it did. KeyboardFocusWatch filters the control's events and calls back when the answer
// changes. FocusFrame uses that callback to request a repaint, then reads the state again when the
// paint event arrives.
QRegion focusMarkRegion(const QRect& area) {
    const int w = focusMarkWidth;
    QRegion frame(area);
    // A 10 by 10 area loses its inner 6 by 6; one 4 pixels wide or less has no inside and stays
    // whole.
    return frame.subtracted(area.adjusted(w, w, -w, -w));
}

void drawFocusMark(QPainter& painter, const QRect& area) {
    for (const QRect& strip : focusMarkRegion(area)) painter.fillRect(strip, QColor::fromRgb(focusMarkColour));
}

KeyboardFocusWatch::KeyboardFocusWatch(QWidget* control, std::function<void(bool)> changed)
    : QObject(control), control_(control), changed_(std::move(changed)) {
    control->installEventFilter(this);
}

void KeyboardFocusWatch::set(bool keyboard, bool focused) {
    // Kept even without focus: after Tab, switching windows clears the mark but leaves this true,
    // so returning restores it.
    keyboard_ = keyboard;
    const bool marked = keyboard && focused;
    if (marked == marked_) return;
    marked_ = marked;
    changed_(marked);
}

bool KeyboardFocusWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            bool keyboard = false;
            switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::ShortcutFocusReason: keyboard = true; break;
                case Qt::ActiveWindowFocusReason:
                case Qt::PopupFocusReason: keyboard = keyboard_; break;
                default: break;
            }
            set(keyboard, event->type() == QEvent::FocusIn);
            break;
        }
        case QEvent::KeyPress: set(true, control_->hasFocus()); break;
        default: break;
    }
    return false;
}

FocusFrame::FocusFrame(QWidget* control)
    : QObject(control), control_(control),
      watch_(new KeyboardFocusWatch(control, [control](bool) { control->update(); })) {
    control->installEventFilter(this);
}

bool FocusFrame::marked() const { return watch_->marked(); }

// The control paints itself first, then the frame goes over it.
bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_ || event->type() != QEvent::Paint || !watch_->marked()) return false;
    // A direct call bypasses the event filters, which sendEvent would enter again without end. The
    // cast is needed because QWidget makes event() protected.
    static_cast<QObject*>(control_)->event(event);
    QPainter painter(control_);
    drawFocusMark(painter, control_->rect());
    // Stops delivery, or the control would paint again over the frame.
    return true;
}

}  // namespace zeltrav4
