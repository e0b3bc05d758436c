// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <QtTest>

#include "platform/drawing_surface.h"

using zeltrav4::DrawingSurface;

namespace {
constexpr QRgb red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, black = 0xFF000000;
}

// The drawing surface at exact pixels, read back from a grab of the widget
// or, where the path to the screen matters, from the screen.
class SurfaceTest : public QObject {
    Q_OBJECT
    DrawingSurface* surface = nullptr;

    QImage grabbed() { return surface->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    int count(const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    }

private slots:
    void init() {
        surface = new DrawingSurface;
        surface->resize(640, 480);
        surface->show();
        QVERIFY(QTest::qWaitForWindowExposed(surface));
        surface->setWorld(-320, 240, 320, -240);  // one world unit a pixel, v up
    }
    void cleanup() { delete surface; }

    void worldMapsEdgesAndCentre_data() {
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("top left") << -320.0 << 240.0 << QPoint(0, 0);
        QTest::newRow("just inside bottom right") << 319.5 << -239.5 << QPoint(639, 479);
        QTest::newRow("origin") << 0.0 << 0.0 << QPoint(320, 240);
        QTest::newRow("below and left of the origin") << -0.5 << -0.5 << QPoint(319, 240);
        QTest::newRow("right edge is outside") << 320.0 << 0.0 << QPoint(640, 240);
    }
    void worldMapsEdgesAndCentre() {
        QFETCH(double, u);
        QFETCH(double, v);
        QFETCH(QPoint, pixel);
        QCOMPARE(surface->toPixel(u, v), pixel);
    }

    void worldWithOtherScales() {
        surface->setWorld(-288, 219.85, 342.83, -219.85);
        QCOMPARE(surface->toPixel(-288, 219.85), QPoint(0, 0));
        QCOMPARE(surface->toPixel(342.83 - 1e-9, -219.85 + 1e-9), QPoint(639, 479));
        const QPoint origin = surface->toPixel(0, 0);
        QCOMPARE(origin, QPoint(int(288 * 640 / 630.83), 240));
        QCOMPARE(surface->pixelRadius(95), int(std::lround(95 * 640 / 630.83)));
    }

    void linesIncludeBothEnds() {
        surface->drawLine(-100, 50, 100, 50, red);
        surface->drawLine(10, 100, 30, 60, green);
        const QImage image = grabbed();
        QCOMPARE(image.pixel(220, 190), red);
        QCOMPARE(image.pixel(420, 190), red);
        QCOMPARE(image.pixel(219, 190), black);
        QCOMPARE(image.pixel(421, 190), black);
        QCOMPARE(count(image, red), 201);
        QCOMPARE(image.pixel(330, 140), green);
        QCOMPARE(image.pixel(350, 180), green);
        QCOMPARE(count(image, green), 41);
        QCOMPARE(surface->currentPoint(), QPoint(350, 180));
    }

    void lineToContinuesFromTheCurrentPoint() {
        surface->setPixel(0, 0, blue);
        surface->drawLineTo(50, 0, red);
        surface->drawCircle(-100, -100, 10, green);
        surface->drawLineTo(-100, -50, blue);
        const QImage image = grabbed();
        QCOMPARE(image.pixel(320, 240), red);
        QCOMPARE(image.pixel(370, 240), red);
        QCOMPARE(image.pixel(220, 340), blue);  // from the circle's centre
        QCOMPARE(image.pixel(220, 290), blue);
    }

    void circleIsRoundAroundItsCentre() {
        surface->setWorld(-640, 240, 640, -240);  // two world units a pixel across, one up
        surface->drawCircle(0, 0, 100, green);     // 50 pixels: the radius counts horizontally
        const QImage image = grabbed();
        for (const QPoint p : {QPoint(370, 240), QPoint(270, 240), QPoint(320, 190), QPoint(320, 290)}) {
            QCOMPARE(image.pixel(p), green);
        }
        QCOMPARE(image.pixel(371, 240), black);
        QCOMPARE(image.pixel(320, 240), black);
        QCOMPARE(image.pixel(320, 189), black);
    }

    void pixelsLinesAndCirclesAreClipped() {
        surface->drawLine(-1e7, 0, 1e7, 0, red);
        surface->drawCircle(320, 0, 20, green);
        surface->setPixel(1000, 1000, blue);
        surface->drawLine(-1e30, 1e30, 1e30, 2e30, blue);
        const QImage image = grabbed();
        QCOMPARE(image.pixel(620, 240), green);  // the circle's one pixel on the line's row
        QCOMPARE(count(image, red), 639);
        QCOMPARE(count(image, blue), 0);
        QCOMPARE(image.pixel(0, 240), red);
    }

    void clearFillsTheBackground() {
        surface->drawLine(-100, 0, 100, 0, red);
        surface->setBackground(QColor(1, 2, 3));
        surface->clear();
        const QImage image = grabbed();
        QCOMPARE(count(image, qRgb(1, 2, 3)), 640 * 480);
    }

    // On a high-DPI screen the picture has device pixels; world coordinates and
    // the places of controls over the surface stay in step with the widget.
    void followsTheDevicePixelRatio() {
        auto* small = new DrawingSurface;
        small->resize(200, 100);
        small->show();
        QVERIFY(QTest::qWaitForWindowExposed(small));
        const qreal dpr = small->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(small->image().size(), QSize(int(200 * dpr), int(100 * dpr)));
        small->setWorld(0, 100, 200, 0);
        QCOMPARE(small->toPixel(100.25, 49.75), QPoint(int(100.25 * dpr), int(50.25 * dpr)));
        QCOMPARE(small->toWidget(100, 50), QPoint(100, 50));
        small->drawLine(10, 50, 190, 50, red);
        const QImage image = small->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), small->image().size());
        QCOMPARE(image.pixel(int(100 * dpr), int(50 * dpr)), red);
        QCOMPARE(count(image, red), int(180 * dpr) + 1);
        delete small;
    }

    // What the window shows, read from the screen rather than by grab(),
    // which would repaint the whole widget: a line drawn reaches the screen
    // through a repaint of a small rectangle around it.
    void drawingReachesTheScreenThroughAPartialRepaint() {
        struct Paints : QObject {
            QRegion painted;
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) {
                    painted += static_cast<QPaintEvent*>(event)->region();
                    ++count;
                }
                return false;
            }
        } paints;
        surface->installEventFilter(&paints);
        const auto onScreen = [&] {
            return surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        surface->drawLine(-10, 0, 10, 0, red);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen().pixel(320, 240), red, 5000);
        surface->removeEventFilter(&paints);
        QVERIFY(paints.count >= 1);
        const QRect box = paints.painted.boundingRect();
        QVERIFY2(box.contains(QRect(310, 240, 21, 1)), qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                                                                     .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        QVERIFY2(box.width() * box.height() <= 64 * 16, "more than the line's surroundings was repainted");
        const QImage shown = onScreen();
        QCOMPARE(count(shown, red), 21);

        // The picture persists: later drawing changes only its own pixels.
        surface->setPixel(0, 0, black);
        QCOMPARE(surface->image().pixel(320, 240), black);
        QCOMPARE(surface->image().pixel(321, 240), red);
    }

    // A resize keeps the picture at the top left; new area is background,
    // and what a shrink cut off does not come back.
    void resizeKeepsThePictureAtTheTopLeft() {
        surface->drawLine(-320, 240, 319, 240, red);     // top row
        surface->drawLine(-320, -239, 319, -239, green);  // bottom row
        surface->resize(800, 600);
        QImage image = surface->image();
        QCOMPARE(image.size(), QSize(800, 600));
        QCOMPARE(image.pixel(0, 0), red);
        QCOMPARE(image.pixel(639, 0), red);
        QCOMPARE(image.pixel(640, 0), black);
        QCOMPARE(image.pixel(0, 479), green);
        QCOMPARE(image.pixel(0, 599), black);
        QCOMPARE(count(image, red), 640);
        surface->resize(320, 240);
        surface->resize(640, 480);
        image = surface->image();
        QCOMPARE(count(image, red), 320);
        QCOMPARE(count(image, green), 0);
    }
};

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
