// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <limits>
#include <optional>
#include <vector>

#include "geometry/two_clocks.h"
#include "platform/colours.h"

class QAction;
class QLabel;
class QPushButton;

namespace zeltrav4 {

class Form2;

// "Twee lichtklokken": the clock at rest and the moving clock side by side
// in the rest frame's view, their counters and times under them. The clocks
// run on the main animation's steps: a step moves the rest frame's time on
// by 1/slowLite of the arm's light time, so a tick of the clock at rest
// lasts 2 slowLite steps (4 s at the start) whatever v/c, and the moving
// clock's 2 gamma slowLite. They run on without end, the picture following
// the moving clock; a change of v/c, or "Opnieuw", starts both again; a
// change of the play speed holds from the next step on.
//
// The window can be made larger or smaller, the picture with it (its
// pixels as blocks). The picture is pictureWidth x pictureHeight pixels, y down: the clock at
// rest at restX, the moving one on the track from trackLeft, `arm` pixels
// to an arm length. It is drawn anew only when a pixel of it changes, the
// texts under it only when a number in them does; times are shown to a
// tenth of L/c, each tick with the time that shows it.
class TwoClocksWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int pictureWidth = 640, pictureHeight = 100;
    static constexpr int arm = 64;             // pixels per arm length
    static constexpr double track = 7.5;       // arm lengths of the strip the moving clock runs along
    static constexpr int restX = 48, trackLeft = 128;
    static constexpr int baseY = 80;           // the pulse's centre on the base; on the mirror, baseY - arm

    explicit TwoClocksWindow(QWidget* parent = nullptr);

    // The main scene's v/c and play speed (steps per half tick at rest).
    void follow(double beta, double slowLite);
    // One step of the main animation.
    void step();
    // Both clocks back to zero.
    void restart();
    // The picture drawn anew in the scheme's colours.
    void setColours(const ColourMap& colours);

    double time() const { return base_ + double(steps_) / slowLite_; }  // rest frame, in L/c
    double beta() const { return beta_; }
    TwoClocks reading() const { return twoClocksAt(time(), beta_, std::numeric_limits<double>::infinity()); }
    // The picture for the clocks as they are now.
    QImage picture() const;
    // Pictures drawn on the screen so far, and the widget they are drawn in.
    long paints() const { return paints_; }
    QWidget* pictureWidget() const;

    QLabel* restText = nullptr;
    QLabel* movingText = nullptr;
    QLabel* legend = nullptr;
    QPushButton* again = nullptr;  // "Opnieuw": both clocks back to zero

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Picture;
    // What the window shows, in shown digits and in pixels: a change of the
    // numbers sets the texts, one of the pixels asks for a paint.
    struct Numbers {
        double beta;
        long runs, restTicks, movingTicks, restTime, movingTime;  // times in tenths, ticks as they count them
        bool operator==(const Numbers&) const = default;
    };
    struct Pixels {
        long runs, halfTicks;  // the moving pulse's way begins and turns with these
        int restPulse, movingX, movingPulse;
        int scroll;  // the strip's ground run on, pixels
        bool operator==(const Pixels&) const = default;
    };
    Numbers numbers() const;
    Pixels pixels() const;
    void refresh();
    // The moving parts of the picture: the pulses, the moving clock and the
    // corners of its pulse's way, from the oldest shown to the pulse.
    struct Moving {
        Pixels pixels;
        std::vector<QPoint> way;
        std::vector<int> marks;  // the strip's ground marks, a strip's length apart
    };
    Moving moving() const;
    class Pixmap;
    static void drawStill(Pixmap& p);  // in the palette's colours, which the pixmap maps
    static void drawMoving(Pixmap& p, const Moving& m, bool erase);

    Picture* picture_ = nullptr;
    double beta_ = 0;
    double slowLite_ = 1000;
    double base_ = 0;  // the rest time at the last change of the play speed
    long steps_ = 0;   // since then
    Numbers shownNumbers_{};
    Pixels shownPixels_{};
    bool shown_ = false;
    ColourMap colours_;
    mutable QImage image_;  // the last picture, drawn over
    mutable std::optional<Moving> drawn_;  // its moving parts
    long paints_ = 0;
};

// The window's place in the main one: the picture's context menu item and
// F3 open it; the main scene's steps drive it and its settings steer it.
class TwoClocksLink : public QObject {
    Q_OBJECT
public:
    explicit TwoClocksLink(Form2* form);
    ~TwoClocksLink() override;

    QAction* openAction = nullptr;
    // The window, once opened.
    TwoClocksWindow* window() const { return window_; }
    void open();
    void close();

private:
    Form2* form_;
    QPointer<TwoClocksWindow> window_;
};

}  // namespace zeltrav4
