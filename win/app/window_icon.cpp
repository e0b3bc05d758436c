// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/window_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>

namespace zeltrav4 {

namespace {

// px, smallest first. A window's icon is shown at 16 to 64 px (a title bar,
// a task switcher), twice that on a doubled screen; the 256 px picture is the
// desktop's, and given to the window system it made each new window's map
// some 8 ms slower (the window manager reads the icon as it maps).
constexpr std::array sizes{16, 22, 24, 32, 48, 64, 128};

class ResourceIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ResourceIconEngine; }
    QString key() const override { return QStringLiteral("zeltrav4.resource"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> list;
        for (int s : sizes) list.append(QSize(s, s));
        return list;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(stored(size), std::min(size.width(), size.height()));
        return {side, side};
    }
    // The stored picture of the size, or the next larger one scaled down.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = stored(size);
        // Read by Qt's own PNG reader, with no image plugin asked first.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/org.zeltrav.zeltrav4.png").arg(side), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) return {};
        const QSize wanted = actualSize(size, QIcon::Normal, QIcon::Off);
        if (image.size() != wanted) image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The side of the smallest stored picture that covers the size, else the largest's.
    static int stored(const QSize& size) {
        const int side = std::max(size.width(), size.height());
        const auto found = std::find_if(sizes.begin(), sizes.end(), [side](int s) { return s >= side; });
        return found != sizes.end() ? *found : sizes.back();
    }
};

}  // namespace

QIcon windowIcon() { return QIcon(new ResourceIconEngine); }

}  // namespace zeltrav4
