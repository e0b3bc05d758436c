// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/two_clocks_window.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/colours.h"
#include "scene/form2.h"
#include "scene/light_clock.h"

namespace zeltrav4 {
namespace {

constexpr int mirrorY = TwoClocksWindow::baseY - TwoClocksWindow::arm;
constexpr int plateHalf = 12;    // a plate is 25 pixels wide
constexpr int pulseHalf = 2;     // the pulse is 5 x 5
constexpr int groundY = TwoClocksWindow::baseY + 10;
// The moving pulse's way is drawn for this many half ticks back at most.
constexpr long trailHalfTicks = 40;

int pixel(double armLengths) { return int(std::lround(armLengths * TwoClocksWindow::arm)); }
int pulseRow(double height) { return TwoClocksWindow::baseY - pixel(height); }

QString number(double value) { return QLocale().toString(value, 'f', 2); }

// A clock at x: its mirror over the base, the rails between them.
void drawClock(QPainter& p, int x, QRgb plate, QRgb rail) {
    p.fillRect(x - plateHalf, mirrorY - pulseHalf - 3, 2 * plateHalf + 1, 3, QColor(plate));
    p.fillRect(x - plateHalf, TwoClocksWindow::baseY + pulseHalf + 1, 2 * plateHalf + 1, 3, QColor(plate));
    p.setPen(QPen(QColor(rail), 0));
    p.drawLine(x - plateHalf, mirrorY - pulseHalf, x - plateHalf, TwoClocksWindow::baseY + pulseHalf);
    p.drawLine(x + plateHalf, mirrorY - pulseHalf, x + plateHalf, TwoClocksWindow::baseY + pulseHalf);
}

void drawPulse(QPainter& p, int x, int y) {
    p.fillRect(x - pulseHalf, y - pulseHalf, 2 * pulseHalf + 1, 2 * pulseHalf + 1, QColor(paletteColour(Palette::yellow)));
}

}  // namespace

class TwoClocksWindow::Picture : public QWidget {
public:
    explicit Picture(TwoClocksWindow* owner) : QWidget(owner), owner_(owner) {
        setFixedSize(pictureWidth, pictureHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, owner_->picture());
        ++owner_->paints_;
    }

private:
    TwoClocksWindow* owner_;
};

TwoClocksWindow::TwoClocksWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Twee lichtklokken"));
    picture_ = new Picture(this);
    restText = new QLabel(this);
    movingText = new QLabel(this);
    legend = new QLabel(this);
    legend->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(picture_, 0, 0, 1, 2);
    grid->addWidget(restText, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(movingText, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(legend, 2, 0, 1, 2);
    // The moving clock's numbers under its track.
    grid->setColumnMinimumWidth(0, trackLeft - plateHalf);
    grid->setColumnStretch(1, 1);
    refresh();
}

QWidget* TwoClocksWindow::pictureWidget() const { return picture_; }

void TwoClocksWindow::follow(double beta, double slowLite) {
    if (beta != beta_) {
        beta_ = beta;
        restart();
    }
    if (slowLite != slowLite_ && slowLite > 0) {
        base_ = time();
        steps_ = 0;
        slowLite_ = slowLite;
    }
    refresh();
}

void TwoClocksWindow::step() {
    if (!isVisible()) return;  // shown, it starts at zero
    ++steps_;
    refresh();
}

void TwoClocksWindow::restart() {
    base_ = 0;
    steps_ = 0;
    refresh();
}

void TwoClocksWindow::showEvent(QShowEvent* event) {
    restart();
    QWidget::showEvent(event);
}

TwoClocksWindow::Shown TwoClocksWindow::shown() const {
    const TwoClocks c = reading();
    return {c.runs,
            c.rest.ticks,
            c.moving.ticks,
            std::lround(c.rest.ownTime * 100),
            std::lround(c.moving.ownTime * 100),
            pulseRow(c.rest.height),
            trackLeft + pixel(c.moving.x),
            pulseRow(c.moving.height)};
}

void TwoClocksWindow::refresh() {
    const Shown now = shown();
    if (drawn_ && now == last_) return;
    drawn_ = true;
    last_ = now;
    const TwoClocks c = reading();
    restText->setText(tr("In rust\ntikken: %1\nt = %2").arg(c.rest.ticks).arg(number(c.rest.ownTime)));
    movingText->setText(tr("Bewegend, v/c = %1\ntikken: %2\nt' = t/γ = %3")
                            .arg(QLocale().toString(beta_, 'g', 15))
                            .arg(c.moving.ticks)
                            .arg(number(c.moving.ownTime)));
    legend->setText(tr("wit: de klok in rust, felcyaan: de bewegende klok, geel: de lichtpuls, bruin: zijn weg; "
                       "tijd in L/c (L: de armlengte), γ = %1")
                        .arg(QLocale().toString(lorentzFactor(beta_), 'f', 3)));
    picture_->update();
}

QImage TwoClocksWindow::picture() const {
    const TwoClocks c = reading();
    const Shown s = shown();
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(paletteColour(Palette::black));
    QPainter p(&image);
    const QRgb ground = paletteColour(Palette::darkGrey), way = paletteColour(Palette::brown);

    p.setPen(QPen(QColor(ground), 0));
    p.drawLine(restX - plateHalf - 8, groundY, restX + plateHalf + 8, groundY);
    const int trackRight = trackLeft + pixel(track);
    p.drawLine(trackLeft - plateHalf, groundY, trackRight + plateHalf, groundY);
    for (const int end : {trackLeft, trackRight}) p.drawLine(end, groundY - 2, end, groundY + 2);

    // The ways of the pulses: straight up and down at rest; from the base to
    // the mirror and back as the moving clock moves on, longer by gamma.
    p.setPen(QPen(QColor(way), 0));
    p.drawLine(restX, mirrorY, restX, baseY);
    const double gamma = lorentzFactor(beta_);
    const double offset = beta_ < 0 ? track : 0;
    const long halfTicks = long(std::floor(c.runTime / gamma));
    QPoint from;
    for (long k = std::max(0L, halfTicks - trailHalfTicks); k <= halfTicks; ++k) {
        const ClockReading r = lightClockAt(double(k) * gamma, beta_);
        const QPoint to(trackLeft + pixel(r.x + offset), k % 2 ? mirrorY : baseY);
        if (k > std::max(0L, halfTicks - trailHalfTicks)) p.drawLine(from, to);
        from = to;
    }
    p.drawLine(from, QPoint(s.movingX, s.movingPulse));

    drawClock(p, restX, paletteColour(Palette::white), paletteColour(Palette::darkGrey));
    drawClock(p, s.movingX, paletteColour(Palette::lightCyan), paletteColour(Palette::cyan));
    drawPulse(p, restX, s.restPulse);
    drawPulse(p, s.movingX, s.movingPulse);
    return image;
}

TwoClocksLink::TwoClocksLink(Form2* form) : QObject(form), form_(form) {
    openAction = new QAction(TwoClocksWindow::tr("Twee lichtklokken"), this);
    openAction->setShortcut(QKeySequence(Qt::Key_F3));
    form->surface->addAction(openAction);
    connect(openAction, &QAction::triggered, this, &TwoClocksLink::open);
    auto follow = [this] {
        if (window_) window_->follow(form_->beta, form_->slowLite);
    };
    connect(form->HScroll1, &QScrollBar::valueChanged, this, follow);
    connect(form->HScroll2, &QScrollBar::valueChanged, this, follow);
    connect(form, &Form2::stepDrawn, this, [this, follow] {
        if (!window_) return;
        follow();
        window_->step();
    });
}

TwoClocksLink::~TwoClocksLink() { delete window_.data(); }

void TwoClocksLink::open() {
    if (form_->ended()) return;
    if (!window_) window_ = new TwoClocksWindow();
    window_->follow(form_->beta, form_->slowLite);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TwoClocksLink::close() {
    if (window_) window_->close();
}

}  // namespace zeltrav4
