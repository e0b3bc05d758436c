// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QObject>
#include <QRect>
#include <QRgb>
#include <functional>

class QPainter;
class QWidget;

namespace zeltrav4 {

// The mark of the control that has the keyboard's focus: a frame this many
// logical pixels wide, in a blue that stands out 3:1 or more against both
// the black scene and the light grey panel.
inline constexpr int focusMarkWidth = 2;
inline constexpr QRgb focusMarkColour = 0xFF308CC6;

// The frame inside `area`.
void drawFocusMark(QPainter& painter, const QRect& area);
// The four strips of that frame.
QRegion focusMarkRegion(const QRect& area);

// Whether a control has the keyboard's focus: it came by Tab, Shift+Tab or a
// shortcut, or a key was pressed while it had the focus; a click gives it
// the focus without the mark. The window's or a menu's going and coming
// back keeps what it was. `changed` hears of every change.
class KeyboardFocusWatch : public QObject {
    Q_OBJECT
public:
    KeyboardFocusWatch(QWidget* control, std::function<void(bool marked)> changed);

    bool marked() const { return marked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set(bool keyboard, bool focused);

    QWidget* control_;
    std::function<void(bool)> changed_;
    bool keyboard_ = false;
    bool marked_ = false;
};

// The frame drawn over a control, inside its edge, while it has the
// keyboard's focus: for controls whose own style marks the focus faintly.
class FocusFrame : public QObject {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* control);

    bool marked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    KeyboardFocusWatch* watch_;
};

}  // namespace zeltrav4
