// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/twips.h"

namespace zeltrav4 {

namespace {

constexpr int refreshMilliseconds = 16;  // one refresh of a 60 Hz display
constexpr int minimisedRecheckMilliseconds = 250;
constexpr double pixelLimit = 1e8;       // far enough off the surface

int pixelIndex(double v) {
    if (!(v > -pixelLimit)) return int(-pixelLimit);  // NaN too
    if (v > pixelLimit) return int(pixelLimit);
    return int(std::floor(v));
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
    flushTimer_.setSingleShot(true);
    connect(&flushTimer_, &QTimer::timeout, this, &DrawingSurface::flush);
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

// (u, v) in device pixels from the surface's top-left corner, unrounded.
QPointF DrawingSurface::toDevice(double u, double v) const {
    if (world_) return {(u - left_) * worldScaleX_, (v - top_) * worldScaleY_};
    return {u * scaleX(), v * scaleY()};
}

QPoint DrawingSurface::toPixel(double u, double v) const {
    const QPointF d = toDevice(u, v);
    return {pixelIndex(d.x()), pixelIndex(d.y())};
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
    rasterise(a, current_, colour);
}

void DrawingSurface::drawLineTo(double u2, double v2, QRgb colour) {
    const QPoint a = current_;
    current_ = toPixel(u2, v2);
    rasterise(a, current_, colour);
}

void DrawingSurface::setPixel(double u, double v, QRgb colour) {
    current_ = toPixel(u, v);
    plot(current_.x(), current_.y(), colour);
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
    const bool inside = a.x() >= 0 && a.y() >= 0 && a.x() < w && a.y() < h && b.x() >= 0 && b.y() >= 0 &&
                        b.x() < w && b.y() < h;
    if (inside) {
        // The same pixels, without a test for each: every step moves along
        // the longer axis, so there are max(ddx, -ddy) steps and only the
        // other axis is decided; a pixel's place is worked out only when it
        // changes.
        QRgb* p = reinterpret_cast<QRgb*>(bits_ + std::ptrdiff_t(y) * stride_) + x;
        const std::ptrdiff_t rowStep = sy * (stride_ / std::ptrdiff_t(sizeof(QRgb)));
        const auto plotAt = [&] {
            if (*p == colour) return;
            *p = colour;
            const std::ptrdiff_t at = reinterpret_cast<uchar*>(p) - bits_;
            markCell(int(at % stride_) / int(sizeof(QRgb)), int(at / stride_));
        };
        if (ddx >= -ddy) {
            for (long long n = ddx;; --n) {
                plotAt();
                if (n == 0) break;
                if (2 * err <= ddx) {
                    err += ddx;
                    p += rowStep;
                }
                err += ddy;
                p += sx;
            }
        } else {
            for (long long n = -ddy;; --n) {
                plotAt();
                if (n == 0) break;
                if (2 * err >= ddy) {
                    err += ddy;
                    p += sx;
                }
                err += ddx;
                p += rowStep;
            }
        }
        return;
    }
    for (;;) {
        plot(x, y, colour);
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

void DrawingSurface::drawCircle(double u, double v, double radius, QRgb colour) {
    current_ = toPixel(u, v);
    const int r = pixelRadius(radius), cx = current_.x(), cy = current_.y();
    int px = r, py = 0;
    long long err = 1 - r;
    while (px >= py) {  // midpoint circle, eight-fold symmetric
        plot(cx + px, cy + py, colour);
        plot(cx - px, cy + py, colour);
        plot(cx + px, cy - py, colour);
        plot(cx - px, cy - py, colour);
        plot(cx + py, cy + px, colour);
        plot(cx - py, cy + px, colour);
        plot(cx + py, cy - px, colour);
        plot(cx - py, cy - px, colour);
        ++py;
        if (err < 0) {
            err += 2LL * py + 1;
        } else {
            --px;
            err += 2LL * (py - px) + 1;
        }
    }
}

void DrawingSurface::clear() {
    image_.fill(background_);
    damageAll();
}

void DrawingSurface::damageAll() {
    std::fill(cells_.begin(), cells_.end(), std::uint8_t{1});
    std::fill(rowsDamaged_.begin(), rowsDamaged_.end(), std::uint8_t{1});
    if (!damaged_ && !cells_.empty()) firstDamage();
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
    const int rows = int(rowsDamaged_.size());
    QRegion region;
    for (int row = 0; row < rows; ++row) {
        if (!rowsDamaged_[std::size_t(row)]) continue;
        rowsDamaged_[std::size_t(row)] = 0;
        std::uint8_t* cells = cells_.data() + std::size_t(row) * std::size_t(cellColumns_);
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
    update(region);
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const double dpr = devicePixelRatioF();
    for (const QRect& r : event->region()) {
        painter.drawImage(r, image_, QRectF(r.topLeft() * dpr, r.size() * dpr));
    }
}

// Like a window's own surface, the picture keeps its top-left part on a
// resize; what is new shows the background.
void DrawingSurface::resizeEvent(QResizeEvent*) {
    const qreal dpr = devicePixelRatioF();
    QImage next(size() * dpr, QImage::Format_RGB32);
    next.fill(background_);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    image_.setDevicePixelRatio(1);  // drawing works in device pixels
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
    width_ = image_.width();
    height_ = image_.height();
    updateWorldScale();
    cellColumns_ = (width_ + cellSize - 1) / cellSize;
    const int cellRows = (image_.height() + cellSize - 1) / cellSize;
    cells_.assign(std::size_t(cellColumns_) * std::size_t(cellRows), 0);
    rowsDamaged_.assign(std::size_t(cellRows), 0);
    damaged_ = false;  // the resize repaints the whole widget
}

}  // namespace zeltrav4
