// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/window_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <vector>

namespace zeltrav4 {

namespace {

// The sides of the pictures the build put in the resources (":/icons/NxN/"),
// in px, smallest first.
const std::vector<int>& sizes() {
    static const std::vector<int> sides = [] {
        std::vector<int> found;
        for (const QString& folder : QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs)) {
            bool whole = false;
            const int side = folder.section(u'x', 0, 0).toInt(&whole);
            if (whole && folder == QStringLiteral("%1x%1").arg(side)) found.push_back(side);
        }
        std::sort(found.begin(), found.end());
        return found;
    }();
    return sides;
}

class ResourceIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ResourceIconEngine; }
    QString key() const override { return QStringLiteral("zeltrav4.resource"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> list;
        for (int s : sizes()) list.append(QSize(s, s));
        return list;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(stored(size), std::min(size.width(), size.height()));
        return {side, side};
    }
    // The stored picture of the size, or the next larger one scaled down.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = stored(size);
        if (side == 0) return {};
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
    // The side of the smallest stored picture that covers the size, else the
    // largest's; 0 without any.
    static int stored(const QSize& size) {
        const std::vector<int>& sides = sizes();
        if (sides.empty()) return 0;
        const int side = std::max(size.width(), size.height());
        const auto found = std::find_if(sides.begin(), sides.end(), [side](int s) { return s >= side; });
        return found != sides.end() ? *found : sides.back();
    }
};

}  // namespace

QIcon windowIcon() { return QIcon(new ResourceIconEngine); }

}  // namespace zeltrav4
