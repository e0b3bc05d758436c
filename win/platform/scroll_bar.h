// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QScrollBar>

namespace zeltrav4 {

// A horizontal scroll bar that reports a change (valueChanged) after a click
// on an arrow or the trough, after an arrow key (small change) or Page Up and
// Page Down (large change) while it has the focus, and when a dragged thumb
// is let go; dragging itself reports nothing. Right and Page Down increase.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(int minimum, int maximum, int smallChange, int largeChange, int value, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zeltrav4
