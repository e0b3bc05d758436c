// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/scroll_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <cmath>

#include "platform/focus_mark.h"

namespace zeltrav4 {
namespace {

// The bar as a screen reader reads it: named by its reading, its value in
// the reading's units. AT-SPI passes the value on as a double.
class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleScrollBar(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    // The cast matters: with two base classes the value interface has its own address inside the
    // object, and a plain `this` turned into void* would lose that offset. Other interface types
    // stay with the base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        // Without a caption the base finds the name; spokenName() would then begin with a bare
        // space.
        if (t == QAccessible::Name && !bar()->reading().caption.isEmpty()) return bar()->spokenName();
        if (t == QAccessible::Value) return bar()->readingText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->readingValue(bar()->value()); }
    void setCurrentValue(const QVariant& value) override {
        // Undoes readingValue(): 0.60 at 0.05 a step gives about 12, and lround keeps a quotient
        // just under 12 from being cut to 11. setValue() then clamps to the bar's range.
        bar()->setValue(int(std::lround(value.toDouble() / bar()->reading().unit)));
    }
    QVariant maximumValue() const override { return bar()->readingValue(bar()->maximum()); }
    QVariant minimumValue() const override { return bar()->readingValue(bar()->minimum()); }
    QVariant minimumStepSize() const override { return bar()->singleStep() * bar()->reading().unit; }

private:
    ScrollBar* bar() const { return static_cast<ScrollBar*>(widget()); }
};

QAccessibleInterface* accessibleScrollBar(const QString& className, QObject* object) {
    // Qt also asks with the names of an object's base classes; null leaves the question to others.
    // The match is what makes the cast below valid.
    if (className != QLatin1String(ScrollBar::staticMetaObject.className())) return nullptr;
    return new AccessibleScrollBar(static_cast<ScrollBar*>(object));
}

}  // namespace

ScrollBar::ScrollBar(int minimum, int maximum, int smallChange, int largeChange, int value, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
    // The factory is global to the process, so the static installs it once, with the first bar.
    static const bool installed = (QAccessible::installFactory(accessibleScrollBar), true);
    (void)installed;
    // The range comes before the value, as setValue() clamps to the range in force. That call can
    // already reach sliderChange(), where the still empty caption keeps it from announcing a name.
    setRange(minimum, maximum);
    setSingleStep(smallChange);
    setPageStep(largeChange);
    setValue(value);
    // While the thumb is dragged, value() and with it the spoken reading stay at the old step.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);  // once clicked, the keys work it
    focus_ = new KeyboardFocusWatch(this, [this](bool) { update(); });
}

void ScrollBar::setReading(const ScrollBarReading& reading) {
    reading_ = reading;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

double ScrollBar::readingValue(int step) const {
    const double scale = std::pow(10.0, reading_.decimals);
    // Scaling, rounding and scaling back removes the noise of the product: step 12 at 0.05 with
    // two decimals gives 60, then 0.6.
    const double value = std::round(step * reading_.unit * scale) / scale;
    return value == 0 ? 0 : value;  // no "-0,00"
}

QString ScrollBar::readingText() const {
    return QLocale().toString(readingValue(value()), 'f', reading_.decimals) + reading_.suffix;
}

QString ScrollBar::spokenName() const { return reading_.caption + u' ' + readingText(); }

void ScrollBar::sliderChange(SliderChange change) {
    QScrollBar::sliderChange(change);
    // With a caption the accessible name holds the value, so a new value is a new name too.
    if (change == SliderValueChange && !reading_.caption.isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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
        // Other keys are left to the base, which decides whether to accept them, hence the return
        // before accept().
        default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

bool ScrollBar::showsFocusMark() const { return focus_->marked(); }

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!showsFocusMark()) return;
    QPainter painter(this);
    drawFocusMark(painter, rect());
}

}  // namespace zeltrav4
