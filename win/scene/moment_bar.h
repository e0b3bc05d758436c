// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QSlider;

namespace zeltrav4 {

class Form2;

// The moment on the screen, in the figures window: the time of the picture
// as the scene uses it (t seen from the rest frame, t' from the moving
// clock), a slider through the cycle's steps and the marks to jump to,
// each with its time. Running, the time follows at most 4 times a second,
// to 2 decimals; paused or stepped it is the step's own, to 3 decimals,
// with the step. The slider and the marks pause the picture and show the
// step they point to; let go, it stays paused there.
class MomentBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int followMilliseconds = 250;
    enum Mark { emission, zero, firstReflection, lastReflection, back, markCount };

    explicit MomentBar(Form2* form, QWidget* parent = nullptr);

    // "t = -0,75" or "t' = 0,000": the picture's time, to `decimals`.
    static QString timeText(const Form2& form, int decimals, const QLocale& locale = QLocale());
    // The mark's step in the cycle on the screen.
    static long markStep(const Form2& form, Mark mark);

    // Shows the moment as it is now, exactly.
    void refresh();

    QLabel* readout = nullptr;
    QSlider* slider = nullptr;
    std::array<QPushButton*, markCount> marks{};

private:
    void follow();  // running: at most every followMilliseconds
    void show(bool exact);
    void goTo(long step);

    QPointer<Form2> form_;
    QElapsedTimer shown_;
};

}  // namespace zeltrav4
