// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QScrollBar>
#include <QString>

namespace zeltrav4 {

class KeyboardFocusWatch;

// What a screen reader hears of a bar: the caption of the label beside it
// and its value in the setting's own units, "v/c 0,60" for the step 12 of
// 0.05 each. The accessible value is that number too, its range and step in
// the same units.
struct ScrollBarReading {
    QString caption;
    double unit = 1;  // the setting per step of the bar
    int decimals = 0;
    QString suffix;   // after the number: "°"
};

// A horizontal scroll bar that reports a change (valueChanged) after a click
// on an arrow or the trough, after an arrow key (small change) or Page Up and
// Page Down (large change) while it has the focus, and when a dragged thumb
// is let go; dragging itself reports nothing. Right and Page Down increase.
//
// Focused from the keyboard (Tab, or a key pressed while it has the focus),
// it draws a frame inside its edge; focused by a click, it looks as ever.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(int minimum, int maximum, int smallChange, int largeChange, int value, QWidget* parent);

    void setReading(const ScrollBarReading& reading);
    const ScrollBarReading& reading() const { return reading_; }
    // The value in the reading's units, rounded to its decimals.
    double readingValue(int step) const;
    // "0,60" in the user's number format, or "300°".
    QString readingText() const;
    // "v/c 0,60"; the accessible name where a caption is set.
    QString spokenName() const;
    bool showsFocusMark() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    ScrollBarReading reading_;
    KeyboardFocusWatch* focus_ = nullptr;
};

}  // namespace zeltrav4
