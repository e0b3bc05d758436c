// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/scroll_bar.h"

#include <QKeyEvent>

namespace zeltrav4 {

ScrollBar::ScrollBar(int minimum, int maximum, int smallChange, int largeChange, int value, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
    setRange(minimum, maximum);
    setSingleStep(smallChange);
    setPageStep(largeChange);
    setValue(value);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);  // once clicked, the keys work it
}

// Qt's own key mapping for scroll bars depends on orientation and inverted
// controls; these are the keys of a window's horizontal scroll bar.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right:
        case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
        case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace zeltrav4
