// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/two_clocks_window.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/colours.h"
#include "scene/form2.h"
#include "geometry/light_clock.h"
#include "scene/looks.h"
#include "scene/picture_export.h"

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
// The strip's ends, its ground included; and a place on its ground shown.
constexpr int stripLeft = TwoClocksWindow::trackLeft - plateHalf;
const int stripRight = TwoClocksWindow::trackLeft + pixel(TwoClocksWindow::track) + plateHalf;
int stripX(double ground, double scroll) { return TwoClocksWindow::trackLeft + pixel(ground - scroll); }

// Times to the nearest tenth, the text made from the same whole number that
// tells whether the text changed; a tick (2 L/c, 20 tenths) is counted when
// the time shown reaches it, so "t = 2.0" comes with its tick.
long tenths(double value) { return std::lround(value * 10); }
long ticksShown(long tenths) { return tenths / 20; }
QString number(long tenths) { return QLocale().toString(double(tenths) / 10, 'f', 1); }

}  // namespace

// The picture's pixels written in place: a few rectangles and lines a
// paint, where a painter's set-up would cost more than the pixels.
class TwoClocksWindow::Pixmap {
public:
    Pixmap(QImage& image, const ColourMap& colours)
        : bits_(image.bits()), stride_(image.bytesPerLine() / 4), colours_(colours) {}
    void fill(int x, int y, int w, int h, QRgb given) {
        const QRgb colour = colours_(given);
        for (int row = std::max(y, 0); row < std::min(y + h, pictureHeight); ++row)
            for (int col = std::max(x, 0); col < std::min(x + w, pictureWidth); ++col) at(col, row) = colour;
    }
    // Both ends included, one pixel a step along the longer axis; only the
    // columns from `left` to `right` drawn.
    void line(QPoint a, QPoint b, QRgb given, int left = 0, int right = pictureWidth - 1) {
        const QRgb colour = colours_(given);
        int x = a.x(), y = a.y();
        const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
        const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
        for (int error = dx + dy;;) {
            if (x >= left && y >= 0 && x <= right && y < pictureHeight) at(x, y) = colour;
            if (x == b.x() && y == b.y()) return;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    // A clock at x: its mirror over the base, the rails between them.
    void clock(int x, QRgb plate, QRgb rail) {
        fill(x - plateHalf, mirrorY - pulseHalf - 3, 2 * plateHalf + 1, 3, plate);
        fill(x - plateHalf, baseY + pulseHalf + 1, 2 * plateHalf + 1, 3, plate);
        for (const int side : {x - plateHalf, x + plateHalf})
            line({side, mirrorY - pulseHalf}, {side, baseY + pulseHalf}, rail);
    }

private:
    QRgb& at(int x, int y) { return reinterpret_cast<QRgb*>(bits_)[std::ptrdiff_t(y) * stride_ + x]; }
    uchar* bits_;
    std::ptrdiff_t stride_;
    const ColourMap& colours_;
};

namespace {
}  // namespace

class TwoClocksWindow::Picture : public QWidget {
public:
    explicit Picture(TwoClocksWindow* owner) : QWidget(owner), owner_(owner) {
        setMinimumSize(pictureWidth / 4, pictureHeight / 4);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // As wide as the window lets it, as high as its width asks.
    QSize sizeHint() const override { return {pictureWidth, pictureHeight}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * pictureHeight / pictureWidth; }

protected:
    // At its own size as it is; in a window made larger or smaller, as large
    // as the widget holds it, pixels as blocks, in the middle of the ground.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage image = owner_->picture();
        if (size() == image.size()) {
            p.drawImage(0, 0, image);
        } else {
            const double scale = std::min(double(width()) / pictureWidth, double(height()) / pictureHeight);
            const QSize shown(int(pictureWidth * scale), int(pictureHeight * scale));
            const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
            p.fillRect(rect(), image.pixel(0, 0));
            p.drawImage(target, image);
        }
        ++owner_->paints_;
    }

private:
    TwoClocksWindow* owner_;
};

TwoClocksWindow::TwoClocksWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Twee lichtklokken"));
    picture_ = new Picture(this);
    picture_->setAccessibleName(tr("de twee lichtklokken"));
    picture_->setAccessibleDescription(tr("links de klok in rust, rechts de bewegende klok; hun tikken en tijden eronder"));
    restText = new QLabel(this);
    movingText = new QLabel(this);
    legend = new QLabel(this);
    legend->setWordWrap(true);
    // As wide as the picture, which sets the window's width.
    legend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->addWidget(picture_, 0, 0, 1, 2);
    grid->addWidget(restText, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(movingText, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(legend, 2, 0, 1, 2);
    again = new QPushButton(tr("Opnieuw"), this);
    connect(again, &QPushButton::clicked, this, &TwoClocksWindow::restart);
    grid->addWidget(again, 3, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->setRowStretch(4, 1);  // a window made higher than its picture asks
    // The moving clock's numbers under its track.
    grid->setColumnMinimumWidth(0, trackLeft - plateHalf);
    grid->setColumnStretch(1, 1);
    refresh();
    resize(sizeHint());  // the picture at its own size, whatever share of the screen that takes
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

void TwoClocksWindow::setColours(const ColourMap& colours) {
    colours_ = colours;
    image_ = QImage();
    picture_->update();
}

void TwoClocksWindow::showEvent(QShowEvent* event) {
    restart();
    QWidget::showEvent(event);
}

TwoClocksWindow::Numbers TwoClocksWindow::numbers() const {
    const TwoClocks c = reading();
    const long rest = tenths(c.rest.ownTime), moving = tenths(c.moving.ownTime);
    return {beta_, c.runs, ticksShown(rest), ticksShown(moving), rest, moving};
}

TwoClocksWindow::Pixels TwoClocksWindow::pixels() const {
    const TwoClocks c = reading();
    const Followed f = followed(c.moving, beta_, track);
    return {c.runs, long(std::floor(c.runTime / lorentzFactor(beta_))), pulseRow(c.rest.height),
            stripX(f.ground, f.scroll), pulseRow(c.moving.height), pixel(f.scroll)};
}

void TwoClocksWindow::refresh() {
    const Numbers n = numbers();
    const Pixels p = pixels();
    if (!shown_ || n != shownNumbers_) {
        restText->setText(tr("In rust\ntikken: %1\nt = %2").arg(n.restTicks).arg(number(n.restTime)));
        movingText->setText(tr("Bewegend, v/c = %1\ntikken: %2\nt' = t/γ = %3")
                                .arg(QLocale().toString(beta_, 'g', 15))
                                .arg(n.movingTicks)
                                .arg(number(n.movingTime)));
        if (!shown_ || n.beta != shownNumbers_.beta)
            legend->setText(tr("wit: de klok in rust, felcyaan: de bewegende klok, geel: de lichtpuls, "
                               "olijfgroen: zijn weg; tijd in L/c (L: de armlengte), γ = %1")
                                .arg(QLocale().toString(lorentzFactor(beta_), 'f', 3)));
    }
    if (!shown_ || p != shownPixels_) picture_->update();
    shown_ = true;
    shownNumbers_ = n;
    shownPixels_ = p;
}

TwoClocksWindow::Moving TwoClocksWindow::moving() const {
    Moving m{pixels(), {}, {}};
    const double gamma = lorentzFactor(beta_);
    const double offset = beta_ < 0 ? track : 0;
    const double scroll = followed(reading().moving, beta_, track).scroll;
    for (long k = std::max(0L, m.pixels.halfTicks - trailHalfTicks); k <= m.pixels.halfTicks; ++k) {
        const ClockReading r = lightClockAt(double(k) * gamma, beta_);
        m.way.emplace_back(stripX(r.x + offset, scroll), k % 2 ? mirrorY : baseY);
    }
    m.way.emplace_back(m.pixels.movingX, m.pixels.movingPulse);
    // The marks run on with the ground: the strip's two ends as the run begins.
    for (double k = std::ceil((scroll - 1) / track); k * track <= scroll + track + 1; ++k) {
        const int x = stripX(k * track, scroll);
        if (x >= stripLeft && x <= stripRight) m.marks.push_back(x);
    }
    return m;
}

// What stands still: the ground under both, the way of the pulse at rest, the clock at rest.
void TwoClocksWindow::drawStill(Pixmap& p) {
    const QRgb ground = paletteColour(Palette::darkGrey);
    p.line({restX - plateHalf - 8, groundY}, {restX + plateHalf + 8, groundY}, ground);
    p.line({stripLeft, groundY}, {stripRight, groundY}, ground);
    p.line({restX, mirrorY}, {restX, baseY}, paletteColour(Palette::olive));
    p.clock(restX, paletteColour(Palette::white), paletteColour(Palette::darkGrey));
}

// The pulses' ways: straight up and down at rest; from the base to the
// mirror and back as the moving clock moves on, longer by gamma. Each
// picture is drawn over the last: its moving parts in black, what stands
// still again, then the moving parts where they are now.
void TwoClocksWindow::drawMoving(Pixmap& p, const Moving& m, bool erase) {
    const auto colour = [erase](Palette c) { return paletteColour(erase ? Palette::black : c); };
    for (const int x : m.marks) {
        p.line({x, groundY - 2}, {x, groundY - 1}, colour(Palette::darkGrey));
        p.line({x, groundY + 1}, {x, groundY + 2}, colour(Palette::darkGrey));
    }
    for (std::size_t k = 1; k < m.way.size(); ++k)
        p.line(m.way[k - 1], m.way[k], colour(Palette::olive), stripLeft, stripRight);
    p.clock(m.pixels.movingX, colour(Palette::lightCyan), colour(Palette::cyan));
    for (const QPoint at : {QPoint(restX, m.pixels.restPulse), QPoint(m.pixels.movingX, m.pixels.movingPulse)})
        p.fill(at.x() - pulseHalf, at.y() - pulseHalf, 2 * pulseHalf + 1, 2 * pulseHalf + 1, colour(Palette::yellow));
}

QImage TwoClocksWindow::picture() const {
    Moving now = moving();
    if (image_.isNull()) {
        image_ = QImage(pictureWidth, pictureHeight, QImage::Format_RGB32);
        image_.fill(colours_(paletteColour(Palette::black)));
        drawn_.reset();
    }
    Pixmap p(image_, colours_);
    if (drawn_) drawMoving(p, *drawn_, true);
    drawStill(p);
    drawMoving(p, now, false);
    drawn_ = std::move(now);
    return image_;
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
    if (!window_) {
        window_ = new TwoClocksWindow();
        window_->setColours(form_->looks->colours());
        form_->looks->fit(window_);
        // The main picture's keys (F2, the pause P and its step N) work here too.
        window_->addActions(form_->pictures->windowActions());
    }
    window_->follow(form_->beta, form_->slowLite);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TwoClocksLink::close() {
    if (window_) window_->close();
}

}  // namespace zeltrav4
