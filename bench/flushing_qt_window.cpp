// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The floor of zeltrav4's animation: a maximised Qt window, started as
// zeltrav4 starts, that at the times of a recording of zeltrav4's presents
// (`xprobe record`) changes the same rectangles of a window-sized image of
// its own and has Qt flush them. Usage: flushing_qt_window RECORDING
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "recorded_presents.h"

namespace {

class Flushing : public QWidget {
public:
    explicit Flushing(bench::Replay replay) : replay_(std::move(replay)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    }

protected:
    void showEvent(QShowEvent*) override {
        start_ = std::chrono::steady_clock::now();
        schedule();
    }
    void resizeEvent(QResizeEvent*) override {
        image_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        image_.fill(Qt::black);
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r, image_, r);
    }

private:
    void schedule() {
        const auto left = replay_.due(start_) - std::chrono::steady_clock::now();
        timer_.start(int(std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count())));
    }
    void step() {
        QRegion region;
        const QRgb colour = (n_++ % 2) ? qRgb(0, 0, 170) : qRgb(255, 255, 85);
        for (const auto& r : replay_.next().rects) {
            const QRect rect = QRect(r.x, r.y, r.w, r.h) & image_.rect();
            region += rect;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
                std::fill(line + rect.left(), line + rect.right() + 1, colour);
            }
        }
        update(region);
        replay_.advance();
        // Stopped a while (the measuring script takes turns): on from now, not all at once.
        if (std::chrono::steady_clock::now() - replay_.due(start_) > std::chrono::milliseconds(50)) {
            start_ += std::chrono::steady_clock::now() - replay_.due(start_);
        }
        schedule();
    }

    bench::Replay replay_;
    QImage image_;
    QTimer timer_;
    std::chrono::steady_clock::time_point start_;
    unsigned n_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    bench::Replay replay(bench::readPresents(argv[1]));
    if (replay.empty()) return 2;
    Flushing window(std::move(replay));
    window.setWindowTitle(QStringLiteral("flushing"));
    window.showMaximized();
    return QApplication::exec();
}
