// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/drawing_surface.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/focus_mark.h"
#include "platform/twips.h"

namespace zeltrav4 {

namespace {

constexpr int refreshMilliseconds = 16;  // one refresh of a 60 Hz display
constexpr int minimisedRecheckMilliseconds = 250;

}  // namespace

void DrawingSurface::FreeMemory::operator()(void* p) const { std::free(p); }

template <typename T>
DrawingSurface::Zeroed<T> DrawingSurface::zeroed(std::size_t count) {
    Zeroed<T> memory(static_cast<T*>(std::calloc(count, sizeof(T))));
    if (!memory) throw std::bad_alloc();
    return memory;
}

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
    flushTimer_.setSingleShot(true);
    connect(&flushTimer_, &QTimer::timeout, this, &DrawingSurface::flush);
    cells_ = zeroed<std::uint8_t>(1);  // the spare cell, until the first resize
}

void DrawingSurface::setWorld(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    world_ = true;
    updateWorldScale();
}

void DrawingSurface::updateWorldScale() {
    worldScaleX_ = width_ / (right_ - left_);
    worldScaleY_ = height_ / (bottom_ - top_);
}

void DrawingSurface::resetWorld() { world_ = false; }

double DrawingSurface::scaleX() const {
    if (world_) return worldScaleX_;
    return devicePixelRatioF() / twipsPerPixelX(this);
}

double DrawingSurface::scaleY() const {
    if (world_) return worldScaleY_;
    return devicePixelRatioF() / twipsPerPixelY(this);
}

QPoint DrawingSurface::toWidget(double u, double v) const {
    const QPointF d = toDevice(u, v) / devicePixelRatioF();
    return {int(std::lround(d.x())), int(std::lround(d.y()))};
}

int DrawingSurface::pixelRadius(double radius) const {
    return std::clamp(int(std::lround(std::abs(radius * scaleX()))), 0, 1 << 20);
}

void DrawingSurface::drawLine(double u1, double v1, double u2, double v2, QRgb colour) {
    const QPoint a = toPixel(u1, v1);
    current_ = toPixel(u2, v2);
    rasterise(a, current_, colours_(colour));
}

void DrawingSurface::drawLineTo(double u2, double v2, QRgb colour) {
    const QPoint a = current_;
    current_ = toPixel(u2, v2);
    rasterise(a, current_, colours_(colour));
}

// Bresenham between the two pixels, both ends included, each pixel clipped
// on its own. A line far outside the surface is cut to its surroundings first.
void DrawingSurface::rasterise(QPoint a, QPoint b, QRgb colour) {
    const int w = width_, h = height_;
    if (std::max(a.x(), b.x()) < 0 || std::min(a.x(), b.x()) >= w || std::max(a.y(), b.y()) < 0 ||
        std::min(a.y(), b.y()) >= h) {
        return;
    }
    double x0 = a.x(), y0 = a.y();
    const double dx = double(b.x()) - x0, dy = double(b.y()) - y0;
    if (std::abs(dx) > 4 * (w + h) || std::abs(dy) > 4 * (w + h)) {  // Liang-Barsky on a margin
        double t0 = 0, t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x0 + 2, w + 1 - x0, y0 + 2, h + 1 - y0};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0) return;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
            if (t0 > t1) return;
        }
        a = QPoint(int(std::lround(x0 + t0 * dx)), int(std::lround(y0 + t0 * dy)));
        b = QPoint(int(std::lround(x0 + t1 * dx)), int(std::lround(y0 + t1 * dy)));
    }
    const long long ddx = std::llabs(static_cast<long long>(b.x()) - a.x());
    const long long ddy = -std::llabs(static_cast<long long>(b.y()) - a.y());
    const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    long long err = ddx + ddy;
    int x = a.x(), y = a.y();
    // A thick pen takes the plain loop below, a square a step, and no watch of the line.
    const bool inside = penWidth_ == 1 && a.x() >= 0 && a.y() >= 0 && a.x() < w && a.y() < h && b.x() >= 0 && b.y() >= 0 &&
                        b.x() < w && b.y() < h;
    if (inside) {
        if (watching_ && lastLine_.a == a && lastLine_.b == b && lastLine_.colour == colour) {
            restoreLastLine();
            return;
        }
        // The same pixels, without a test for each: every step moves along
        // the longer axis, so there are max(ddx, -ddy) steps and only the
        // other axis is decided; a pixel's place is worked out only when it
        // changes.
        QRgb* p = reinterpret_cast<QRgb*>(bits_ + std::ptrdiff_t(y) * stride_) + x;
        const std::ptrdiff_t rowStep = sy * (stride_ / std::ptrdiff_t(sizeof(QRgb)));
        lastLine_.a = a;
        lastLine_.b = b;
        lastLine_.colour = colour;
        lastLine_.alongX = ddx >= -ddy;
        lastLine_.pixels.resize(std::size_t(std::max(ddx, -ddy)) + 1);
        std::uint32_t* step = lastLine_.pixels.data();
        QRgb* const first = reinterpret_cast<QRgb*>(bits_);
        const auto plotAt = [&] {
            *step++ = std::uint32_t(p - first);
            if (*p == colour) return;
            if (keeping_) keep(std::size_t(p - first), *p);
            *p = colour;
            const std::ptrdiff_t at = reinterpret_cast<uchar*>(p) - bits_;
            markCell(int(at % stride_) / int(sizeof(QRgb)), int(at / stride_));
        };
        // The step along the shorter axis is chosen, not branched to (on a
        // slanted line it is as unpredictable as a coin), and 2 * err <= ddx
        // is err <= floor(ddx / 2): one compare and one select a pixel.
        const std::ptrdiff_t diagonal = rowStep + sx;
        const long long bothSteps = ddx + ddy;
        if (ddx >= -ddy) {
            const long long half = ddx / 2;
            for (long long n = ddx;; --n) {
                plotAt();
                if (n == 0) break;
                const bool minor = err <= half;
                p += minor ? diagonal : sx;
                err += minor ? bothSteps : ddy;
            }
        } else {
            const long long half = ddy / 2;  // ddy <= 0: 2 * err >= ddy is err >= ceil(ddy / 2)
            for (long long n = -ddy;; --n) {
                plotAt();
                if (n == 0) break;
                const bool minor = err >= half;
                p += minor ? diagonal : rowStep;
                err += minor ? bothSteps : ddx;
            }
        }
        watch(colour);
        return;
    }
    if (penWidth_ > 1) watching_ = false;
    for (;;) {
        if (penWidth_ > 1) {
            brush(x, y, colour);
        } else {
            plot(x, y, colour);
        }
        if (x == b.x() && y == b.y()) break;
        const long long e2 = 2 * err;
        if (e2 >= ddy) {
            err += ddy;
            x += sx;
        }
        if (e2 <= ddx) {
            err += ddx;
            y += sy;
        }
    }
}

void DrawingSurface::drawCircle(double u, double v, double radius, QRgb given) {
    const QRgb colour = colours_(given);
    current_ = toPixel(u, v);
    const int r = pixelRadius(radius), cx = current_.x(), cy = current_.y();
    int px = r, py = 0;
    long long err = 1 - r;
    const auto at = [&](int x, int y) {
        if (penWidth_ > 1) {
            brush(x, y, colour);
        } else {
            plot(x, y, colour);
        }
    };
    while (px >= py) {  // midpoint circle, eight-fold symmetric
        at(cx + px, cy + py);
        at(cx - px, cy + py);
        at(cx + px, cy - py);
        at(cx - px, cy - py);
        at(cx + py, cy + px);
        at(cx - py, cy + px);
        at(cx + py, cy - px);
        at(cx - py, cy - px);
        ++py;
        if (err < 0) {
            err += 2LL * py + 1;
        } else {
            --px;
            err += 2LL * (py - px) + 1;
        }
    }
}

// The last line drawn whole, drawn again as it stands: all its pixels had its
// colour once it was drawn, so only those that writes have changed since can
// differ, and the watch on its colour names them. Writing that colour back
// records nothing, so the list stays as it is.
void DrawingSurface::restoreLastLine() {
    const LastLine& line = lastLine_;
    const long long n = static_cast<long long>(line.pixels.size()) - 1;
    const std::uint32_t perRow = std::uint32_t(stride_ / std::ptrdiff_t(sizeof(QRgb)));
    for (std::size_t i = 0; i < overwrittenCount_; ++i) {
        const std::uint32_t at = overwritten_[i];
        const int x = int(at % perRow), y = int(at / perRow);
        // The line's pixel at that step along its longer axis.
        const long long k = line.alongX ? (line.b.x() >= line.a.x() ? x - line.a.x() : line.a.x() - x)
                                        : (line.b.y() >= line.a.y() ? y - line.a.y() : line.a.y() - y);
        if (k >= 0 && k <= n && line.pixels[std::size_t(k)] == at) plotInside(x, y, line.colour);
    }
    watch(line.colour);
}

// Like any other write, only the pixels that change are damaged: a clear
// of a surface that shows the background (a new window's first cycle, a
// change of setting just after a resize) sends nothing to the screen.
void DrawingSurface::clear() {
    dropCheckpoint();
    const QRgb background = colours_(background_.rgb());
    // Pieces of a row that are all background are passed over whole.
    constexpr int piece = 64;  // pixels
    std::array<QRgb, piece> blank;
    blank.fill(background);
    for (int y = 0; y < height_; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + std::ptrdiff_t(y) * stride_);
        for (int first = 0; first < width_; first += piece) {
            const int end = std::min(width_, first + piece);
            if (std::memcmp(row + first, blank.data(), std::size_t(end - first) * sizeof(QRgb)) == 0) continue;
            for (int x = first; x < end; ++x) {
                if (row[x] == background) continue;
                row[x] = background;
                markCell(x, y);
            }
        }
    }
    watching_ = false;
}

// Without a present() first, the change shows a refresh later.
void DrawingSurface::firstDamage() {
    damaged_ = true;
    if (!flushTimer_.isActive()) flushTimer_.start(refreshMilliseconds);
}

void DrawingSurface::present() {
    flushTimer_.stop();
    flush();
}

// The damaged cells as runs along each row of cells, in logical coordinates.
void DrawingSurface::flush() {
    if (!damaged_) return;
    if (window()->isMinimized()) {  // kept for the restore, looked at now and then
        flushTimer_.start(minimisedRecheckMilliseconds);
        return;
    }
    damaged_ = false;
    const double dpr = devicePixelRatioF();
    QRegion region;
    for (int row = 0; row < cellRows_; ++row) {
        if (!rowsDamaged_[std::size_t(row)]) continue;
        rowsDamaged_[std::size_t(row)] = 0;
        std::uint8_t* cells = cells_.get() + std::size_t(row) * std::size_t(cellColumns_);
        for (int c = 0; c < cellColumns_;) {
            const void* next = std::memchr(cells + c, 1, std::size_t(cellColumns_ - c));
            if (!next) break;
            c = int(static_cast<const std::uint8_t*>(next) - cells);
            const int first = c;
            while (c < cellColumns_ && cells[c]) cells[c++] = 0;
            const int left = int(std::floor(first * cellSize / dpr)), top = int(std::floor(row * cellSize / dpr));
            const int right = int(std::ceil(c * cellSize / dpr)), bottom = int(std::ceil((row + 1) * cellSize / dpr));
            region += QRect(left, top, right - left, bottom - top);
        }
    }
    const qint64 bandArea = qint64(flushBandRows) * width();
    const bool large = std::any_of(region.begin(), region.end(),
                                   [&](const QRect& r) { return qint64(r.width()) * r.height() > bandArea; });
    if (!large) {
        update(region);
        return;
    }
    for (int top = 0; top < height(); top += flushBandRows) {
        const QRegion band = region & QRect(0, top, width(), flushBandRows);
        if (!band.isEmpty()) repaint(band);  // painted and flushed now, apart from the next band
    }
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const double dpr = devicePixelRatioF();
    // Under a clip of many rectangles, Qt's raster engine spreads the copy
    // of a rectangle of some hundred rows or more over a pool of threads it
    // starts and keeps for it; under a clip of its own it copies it row by
    // row. The many short rectangles of an animation's damage keep the
    // region's clip, which costs nothing more.
    const bool many = event->region().rectCount() > 1;
    for (const QRect& r : event->region()) {
        const bool own = many && r.height() > flushBandRows;
        if (own) painter.setClipRect(r);
        painter.drawImage(r, image_, QRectF(r.topLeft() * dpr, r.size() * dpr));
        if (own) painter.setClipping(false);  // back to the region alone
    }
    if (!focusMark_.isEmpty()) drawFocusMark(painter, focusMark_);
}

void DrawingSurface::focusInEvent(QFocusEvent* event) { event->accept(); }
void DrawingSurface::focusOutEvent(QFocusEvent* event) { event->accept(); }

void DrawingSurface::setFocusMark(const QRect& area) {
    if (area == focusMark_) return;
    if (!focusMark_.isEmpty()) update(focusMarkRegion(focusMark_));
    focusMark_ = area;
    if (!focusMark_.isEmpty()) update(focusMarkRegion(focusMark_));
}

// Like a window's own surface, the picture keeps its top-left part on a
// resize; what is new shows the background.
void DrawingSurface::resizeEvent(QResizeEvent*) {
    const qreal dpr = devicePixelRatioF();
    QImage next(size() * dpr, QImage::Format_RGB32);
    next.fill(colours_(background_.rgb()));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    watching_ = false;
    dropCheckpoint();
    image_.setDevicePixelRatio(1);  // drawing works in device pixels
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
    width_ = image_.width();
    height_ = image_.height();
    updateWorldScale();
    cellColumns_ = (width_ + cellSize - 1) / cellSize;
    cellRows_ = (height_ + cellSize - 1) / cellSize;
    spareCell_ = std::size_t(cellColumns_) * std::size_t(cellRows_);
    cells_ = zeroed<std::uint8_t>(spareCell_ + 1);
    rowsDamaged_.assign(std::size_t(cellRows_) + 1, 0);
    damaged_ = false;  // the resize repaints the whole widget
}

void DrawingSurface::forgetKept() {
    for (const auto& [at, colour] : kept_) keptBits_[at / 64] &= ~(std::uint64_t(1) << (at % 64));
    kept_.clear();
}

void DrawingSurface::markCheckpoint() {
    const std::size_t pixels = std::size_t(stride_ / qsizetype(sizeof(QRgb))) * std::size_t(height_);
    if (!keptBits_ || keptBitsSize_ != pixels) {
        keptBits_ = zeroed<std::uint64_t>(pixels / 64 + 1);
        keptBitsSize_ = pixels;
        kept_.clear();
    } else {
        forgetKept();
    }
    keeping_ = true;
}

// The kept colours written back; the last line's watch does not see them.
bool DrawingSurface::backToCheckpoint() {
    if (!keeping_) return false;
    QRgb* const first = reinterpret_cast<QRgb*>(bits_);
    const std::size_t perRow = std::size_t(stride_ / qsizetype(sizeof(QRgb)));
    for (const auto& [at, colour] : kept_) {
        first[at] = colour;
        markCell(int(at % perRow), int(at / perRow));
    }
    forgetKept();
    watching_ = false;
    return true;
}

void DrawingSurface::dropCheckpoint() {
    if (!keeping_) return;
    forgetKept();
    keeping_ = false;
}

}  // namespace zeltrav4
