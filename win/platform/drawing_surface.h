// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/colour_map.h"

namespace zeltrav4 {

// The persistent drawing surface of a window: a backing image in device
// pixels that every drawing call writes at once. The window is shown what
// changed, at most once per 16 ms (about a 60 Hz display's refresh) or when
// present() says so; what changed is kept as damaged cells of 2x2 device
// pixels, and a write of the colour a pixel already has changes nothing. A minimised window is shown
// nothing until it is restored.
//
// World coordinates: setWorld gives the surface's left, top, right and
// bottom edges these values (with top > bottom, v grows upwards); a point
// lands on the pixel that covers it. Without a world the coordinates are
// twips from the top-left corner.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    void setWorld(double left, double top, double right, double bottom);
    void resetWorld();
    bool hasWorld() const { return world_; }
    double worldLeft() const { return left_; }
    double worldTop() const { return top_; }
    double worldRight() const { return right_; }
    double worldBottom() const { return bottom_; }

    void drawLine(double u1, double v1, double u2, double v2, QRgb colour);
    void drawLineTo(double u2, double v2, QRgb colour);
    // The radius in horizontal world units; round on the screen.
    void drawCircle(double u, double v, double radius, QRgb colour);
    void setPixel(double u, double v, QRgb colour) {
        current_ = toPixel(u, v);
        if (penWidth_ > 1) {
            brush(current_.x(), current_.y(), colours_(colour));
        } else {
            plot(current_.x(), current_.y(), colours_(colour));
        }
    }
    void clear();
    // Shows the window what changed, now.
    void present();

    // The image pixel that covers world point (u, v), and the same point in
    // the widget's logical coordinates (for placing controls over the surface).
    QPoint toPixel(double u, double v) const {
        const QPointF d = toDevice(u, v);
        return {pixelIndex(d.x()), pixelIndex(d.y())};
    }
    QPoint toWidget(double u, double v) const;
    QPoint currentPoint() const { return current_; }
    int pixelRadius(double radius) const;

    // Qt's X backing store (without shared memory) copies each rectangle it
    // flushes, unless it is the whole window, into a buffer that it keeps at
    // the largest size it ever had: nearly the window's after a flush of the
    // whole surface, in some starts and not in others. A region with a
    // rectangle larger than a band of this many rows across the surface goes
    // band by band, each painted and flushed on its own.
    static constexpr int flushBandRows = 32;

    // A checkpoint of the picture. From markCheckpoint() on, the first change
    // of each pixel keeps the colour it had then; backToCheckpoint() puts
    // those back, so that the picture is again as it was at the mark, which
    // stays marked. A new mark starts afresh; a clear or a resize drops it.
    void markCheckpoint();
    bool backToCheckpoint();  // false without a mark
    void dropCheckpoint();
    bool hasCheckpoint() const { return keeping_; }

    // A copy of the picture: drawing writes the backing image in place, so a
    // shared copy would change under its holder.
    QImage image() const { return image_.copy(); }
    void setBackground(const QColor& c) { background_ = c; }
    QColor background() const { return background_; }
    // Every colour drawn from now on is drawn as the map shows it, the
    // background too; what is drawn already stays.
    void setColours(const ColourMap& map) { colours_ = map; }
    const ColourMap& colours() const { return colours_; }
    // Lines, circles and points this many device pixels thick from now on
    // (a square pen, its pixel the upper left middle one); 1 as specified.
    void setPenWidth(int devicePixels) { penWidth_ = std::max(1, devicePixels); }
    int penWidth() const { return penWidth_; }

    // The keyboard focus's frame inside `area` (logical pixels), over the
    // picture and never in it; an empty area takes it away.
    void setFocusMark(const QRect& area);
    QRect focusMark() const { return focusMark_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Focus shows as the focus mark alone (setFocusMark), so coming and
    // going it repaints nothing: QWidget's own handlers repaint the whole
    // picture, some 8 MB sent to the X server at 1920x1080.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void rasterise(QPoint a, QPoint b, QRgb colour);
    void plot(int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) plotInside(x, y, colour);
    }
    void brush(int x, int y, QRgb colour) {
        const int from = -(penWidth_ - 1) / 2;
        for (int dy = from; dy < from + penWidth_; ++dy)
            for (int dx = from; dx < from + penWidth_; ++dx) plot(x + dx, y + dy, colour);
    }
    // Without a branch, since whether a dot's pixel already has its colour
    // is a coin toss in the animation, and without reading the marks back:
    // an unchanged pixel marks the spare cell and row past the end.
    void plotInside(int x, int y, QRgb colour) {
        QRgb& p = reinterpret_cast<QRgb*>(bits_ + std::ptrdiff_t(y) * stride_)[x];
        const QRgb old = p;
        const bool changed = old != colour;
        p = colour;
        const std::size_t row = std::size_t(y) / cellSize;
        cells_[changed ? row * std::size_t(cellColumns_) + std::size_t(x) / cellSize : spareCell_] = 1;
        rowsDamaged_[changed ? row : std::size_t(cellRows_)] = 1;
        if (changed & !damaged_) firstDamage();
        if (changed & watching_ & (old == watched_)) noteOverwrite(x, y);
        if (changed & keeping_) keep(std::size_t(std::ptrdiff_t(y) * (stride_ / std::ptrdiff_t(sizeof(QRgb))) + x), old);
    }
    // The colour of a pixel (counted as overwritten_ counts them) at the
    // checkpoint, once.
    void keep(std::size_t at, QRgb old) {
        std::uint64_t& word = keptBits_[at / 64];
        const std::uint64_t bit = std::uint64_t(1) << (at % 64);
        if (word & bit) return;
        word |= bit;
        kept_.push_back({std::uint32_t(at), old});
    }
    // A watch on the pixels of the last line's colour: which of them writes
    // changed since the line was drawn, up to a limit. A fill, a resize or
    // more changes than the limit break it.
    void watch(QRgb colour) {
        watched_ = colour;
        watching_ = true;
        overwrittenCount_ = 0;
    }
    void noteOverwrite(int x, int y) {
        if (overwrittenCount_ == overwritten_.size()) {
            watching_ = false;
            return;
        }
        overwritten_[overwrittenCount_++] = std::uint32_t(std::ptrdiff_t(y) * (stride_ / std::ptrdiff_t(sizeof(QRgb))) + x);
    }
    void restoreLastLine();
    void markCell(int x, int y) {
        const int row = y / cellSize;
        cells_[std::size_t(row) * std::size_t(cellColumns_) + std::size_t(x / cellSize)] = 1;
        rowsDamaged_[std::size_t(row)] = 1;
        if (!damaged_) firstDamage();
    }
    void firstDamage();
    void flush();
    double scaleX() const;
    double scaleY() const;
    // (u, v) in device pixels from the surface's top-left corner, unrounded.
    QPointF toDevice(double u, double v) const {
        if (world_) return {(u - left_) * worldScaleX_, (v - top_) * worldScaleY_};
        return {u * scaleX(), v * scaleY()};
    }
    // Far enough off the surface.
    static constexpr double pixelLimit = 1e8;
    // The pixel that covers device coordinate v: floor, as a truncation
    // corrected downwards (std::floor is a library call on baseline x86-64).
    static int pixelIndex(double v) {
        if (!(v > -pixelLimit)) return int(-pixelLimit);  // NaN too
        if (v > pixelLimit) return int(pixelLimit);
        const int truncated = int(v);
        return truncated - int(double(truncated) > v);
    }

    QImage image_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0, height_ = 0;  // the image's
    QColor background_ = Qt::black;
    ColourMap colours_;
    int penWidth_ = 1;
    QRect focusMark_;
    bool world_ = false;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    // Device pixels per world unit, kept as the world or the image changes:
    // every point drawn is mapped with them.
    double worldScaleX_ = 0, worldScaleY_ = 0;
    void updateWorldScale();
    QPoint current_;
    // Cells of device pixels not yet shown, row by row, and which rows hold
    // any; each with its spare entry at the end.
    static constexpr int cellSize = 2;
    int cellColumns_ = 0, cellRows_ = 0;
    std::size_t spareCell_ = 0;
    // The cells are allocated zeroed by the system, as the checkpoint's bits
    // are: only the pages of cells drawn in take memory (a byte for 4 pixels,
    // 0.5 MB at 1920x1080).
    struct FreeMemory {
        void operator()(void* p) const;
    };
    template <typename T>
    using Zeroed = std::unique_ptr<T[], FreeMemory>;
    template <typename T>
    static Zeroed<T> zeroed(std::size_t count);  // throws std::bad_alloc
    Zeroed<std::uint8_t> cells_;
    std::vector<std::uint8_t> rowsDamaged_ = {0};
    bool damaged_ = false;
    QTimer flushTimer_;

    bool watching_ = false;
    QRgb watched_ = 0;
    std::size_t overwrittenCount_ = 0;
    std::array<std::uint32_t, 64> overwritten_{};  // as pixels from the image's first, row by row of stride_
    // The last line drawn whole on the surface: its ends, its colour, and its
    // pixels (counted as overwritten_ counts them) in steps along its longer axis.
    struct LastLine {
        QPoint a{-1, -1}, b{-1, -1};
        QRgb colour = 0;
        bool alongX = true;
        std::vector<std::uint32_t> pixels;
    } lastLine_;

    // The checkpoint: each pixel changed since the mark with its colour then,
    // and a bit a pixel for those kept. The bits are allocated zeroed by the
    // system, so that only the pages of pixels drawn over take memory.
    bool keeping_ = false;
    std::vector<std::pair<std::uint32_t, QRgb>> kept_;
    Zeroed<std::uint64_t> keptBits_;
    std::size_t keptBitsSize_ = 0;  // pixels the bits cover
    void forgetKept();
};

}  // namespace zeltrav4
