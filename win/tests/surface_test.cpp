// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <QtTest>
#include <functional>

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

    // Something of every kind of write for the checkpoint's tests: points, a
    // line inside and one far outside, a circle, and the last line drawn
    // again over points on it.
    void drawOverTheCheckpoint() {
        for (int k = 0; k < 50; ++k) surface->setPixel(-200 + 7 * k, -100 + 3 * k, k % 2 ? red : green);
        surface->drawLine(-300, 200, 300, -200, blue);
        surface->drawLine(-1e7, 10, 1e7, 12, green);
        surface->drawCircle(0, 0, 95, red);
        surface->drawLine(-50, -150, 50, 150, blue);
        surface->setPixel(0, 0, red);
        surface->setPixel(10, 30, green);
        surface->drawLine(-50, -150, 50, 150, blue);  // the watched line: only its two changed pixels written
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

    // One paint of a tall rectangle and a short one after it: both reach
    // the screen (the tall one is copied under a clip of its own).
    void aTallRectangleAndAShortOneInOnePaintBothShow() {
        int paints = 0, tallest = 0, rects = 0;
        struct Paints : QObject {
            std::function<void(const QRegion&)> seen;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) seen(static_cast<QPaintEvent*>(event)->region());
                return false;
            }
        } filter;
        filter.seen = [&](const QRegion& region) {
            ++paints;
            rects = std::max(rects, int(region.rectCount()));
            for (const QRect& r : region) tallest = std::max(tallest, r.height());
        };
        surface->installEventFilter(&filter);
        surface->drawLine(-220, 140, -220, -60, red);  // 201 rows at x 100, from y 100
        surface->drawLine(-20, -160, 80, -160, green);  // row 400, x 300 to 400
        surface->present();
        const auto onScreen = [&] {
            return surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE_WITH_TIMEOUT(onScreen().pixel(100, 200), red, 5000);
        surface->removeEventFilter(&filter);
        QVERIFY2(paints == 1 && rects >= 2 && tallest > DrawingSurface::flushBandRows,
                 qPrintable(QStringLiteral("%1 paints, %2 rectangles, the tallest %3 rows").arg(paints).arg(rects).arg(tallest)));
        const QImage shown = onScreen();
        QCOMPARE(count(shown, red), 201);
        QCOMPARE(count(shown, green), 101);
    }

    // A clear sends the screen only the pixels it changes: clearing the
    // background paints nothing, and clearing a line repaints only around it.
    // A dot drawn after the clear marks when what the clear sent has arrived.
    void aClearRepaintsOnlyWhatItChanges() {
        struct Paints : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } paints;
        const auto onScreen = [&] {
            return surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto box = [&] {
            const QRect b = paints.painted.boundingRect();
            return QStringLiteral("painted %1,%2 %3x%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
        };
        surface->installEventFilter(&paints);
        surface->clear();
        surface->present();
        surface->setPixel(-300, 200, red);
        surface->present();
        QTRY_COMPARE_WITH_TIMEOUT(onScreen().pixel(20, 40), red, 5000);
        QVERIFY2(QRect(0, 20, 48, 40).contains(paints.painted.boundingRect()), qPrintable(box()));

        surface->drawLine(-100, 0, 100, 0, green);
        surface->present();
        QTRY_COMPARE_WITH_TIMEOUT(onScreen().pixel(320, 240), green, 5000);
        paints.painted = QRegion();
        surface->clear();
        surface->present();
        surface->setPixel(200, 100, blue);
        surface->present();
        QTRY_COMPARE_WITH_TIMEOUT(onScreen().pixel(520, 140), blue, 5000);
        surface->removeEventFilter(&paints);
        // Around the line, the red dot it cleared too, and the blue dot.
        const QRegion around = QRegion(200, 220, 241, 40) + QRegion(0, 20, 48, 40) + QRegion(500, 120, 48, 40);
        QVERIFY2((paints.painted - around).isEmpty(), qPrintable(box()));
        const QImage shown = onScreen();
        QCOMPARE(count(shown, green), 0);
        QCOMPARE(count(shown, red), 0);
        QCOMPARE(count(shown, black), 640 * 480 - 1);
    }

    // A change of the whole picture goes to the screen in bands of rows,
    // each painted and flushed on its own: Qt's X backing store keeps a
    // buffer as large as the largest rectangle it ever flushed.
    void aWholeChangeReachesTheScreenInBands() {
        struct Paints : QObject {
            int largest = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) {
                    for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) largest = std::max(largest, r.width() * r.height());
                }
                return false;
            }
        } paints;
        surface->installEventFilter(&paints);
        surface->setBackground(green);
        surface->clear();
        surface->present();
        const auto onScreen = [&] {
            return surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE_WITH_TIMEOUT(count(onScreen(), green), 640 * 480, 5000);
        surface->removeEventFilter(&paints);
        QVERIFY2(paints.largest > 0 && paints.largest <= DrawingSurface::flushBandRows * 640,
                 qPrintable(QStringLiteral("a painted rectangle of %1 pixels").arg(paints.largest)));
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

    // A line drawn again as it stands writes only its pixels that other
    // writes changed since. Against a plain model of the picture: random dots
    // (many on the lines, sometimes more than a watch holds), the lines in
    // other colours, a line across them from off the surface and clears,
    // with three lines drawn again and again.
    void aLineDrawnAgainRestoresExactlyWhatWasOverwritten() {
        struct Segment {
            QPointF a, b;  // world
        };
        const Segment lines[] = {{{-220, -160}, {220, 160}}, {{0.5, 220}, {10.5, -220}}, {{280, 0.5}, {-280, -9.5}}};
        const Segment across{{-400, -60}, {400, 120}};
        const QRgb colours[] = {red, green, blue, black, 0xFFFFFF00, 0xFF808080};
        // The pixels of a line, as drawn on a clear surface.
        auto pixelsOf = [&](const Segment& l) {
            surface->clear();
            surface->drawLine(l.a.x(), l.a.y(), l.b.x(), l.b.y(), red);
            const QImage image = surface->image();
            QList<QPoint> on;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == red) on.append(QPoint(x, y));
            return on;
        };
        QList<QList<QPoint>> linePixels;
        for (const Segment& l : lines) linePixels.append(pixelsOf(l));
        const QList<QPoint> acrossPixels = pixelsOf(across);
        surface->clear();
        QImage model(640, 480, QImage::Format_RGB32);
        model.fill(black);
        auto world = [](QPoint p) { return QPointF(p.x() - 320 + 0.5, 240 - p.y() - 0.5); };
        QRandomGenerator random(1234);
        auto pick = [&](int n) { return int(random.bounded(n)); };
        for (int call = 0; call < 3000; ++call) {
            const int what = pick(100);
            QString did;
            if (what < 45) {
                const int k = pick(3);
                const QRgb colour = pick(10) == 0 ? colours[pick(6)] : colours[k];
                surface->drawLine(lines[k].a.x(), lines[k].a.y(), lines[k].b.x(), lines[k].b.y(), colour);
                for (const QPoint& p : linePixels[k]) model.setPixel(p, colour);
                did = QStringLiteral("line %1").arg(k);
            } else if (what < 94) {
                const QList<QPoint>& on = linePixels[pick(3)];
                const QPoint p = pick(2) ? on[pick(int(on.size()))] : QPoint(pick(640), pick(480));
                const QRgb colour = colours[pick(6)];
                surface->setPixel(world(p).x(), world(p).y(), colour);
                model.setPixel(p, colour);
                did = QStringLiteral("dot at %1,%2").arg(p.x()).arg(p.y());
            } else if (what < 97) {  // more pixels of a line overwritten than a watch holds
                const QList<QPoint>& on = linePixels[pick(3)];
                for (qsizetype i = 0; i < on.size(); i += 2) {
                    surface->setPixel(world(on[i]).x(), world(on[i]).y(), black);
                    model.setPixel(on[i], black);
                }
                did = QStringLiteral("dots along a line");
            } else if (what < 99) {
                const QRgb colour = colours[pick(6)];
                surface->drawLine(across.a.x(), across.a.y(), across.b.x(), across.b.y(), colour);
                for (const QPoint& p : acrossPixels) model.setPixel(p, colour);
                did = QStringLiteral("line across");
            } else {
                surface->clear();
                model.fill(black);
                did = QStringLiteral("clear");
            }
            if (surface->image() != model) QFAIL(qPrintable(QStringLiteral("call %1 (%2): the picture is not the model's").arg(call).arg(did)));
        }
    }

    // A resize keeps the line's pixels but not their places in the image.
    void aLineDrawnAgainAfterAResizeIsWhole() {
        surface->drawLine(-100, 100, 100, -50, red);
        surface->resize(800, 600);
        surface->setWorld(-320, 240, 480, -360);  // one unit a pixel from the same corner
        const QPoint on = surface->toPixel(0, 25);
        QCOMPARE(surface->image().pixel(on), red);
        surface->setPixel(0, 25, black);
        surface->drawLine(-100, 100, 100, -50, red);
        QCOMPARE(surface->image().pixel(on), red);
    }

    // Whatever is drawn after the mark, going back shows the marked picture,
    // on the surface and on the screen; the mark stays.
    void backToTheCheckpoint() {
        surface->drawLine(-320, 0, 320, 0, green);
        surface->drawCircle(40, 40, 30, blue);
        surface->markCheckpoint();
        const QImage marked = surface->image();
        drawOverTheCheckpoint();
        QVERIFY(surface->image() != marked);
        surface->present();
        QVERIFY(surface->backToCheckpoint());
        QVERIFY(surface->image() == marked);
        surface->present();
        QCOMPARE(grabbed(), marked);  // what changed back was shown too
        drawOverTheCheckpoint();
        QVERIFY(surface->backToCheckpoint());
        QVERIFY(surface->image() == marked);
        // The line watched before going back is drawn whole again.
        surface->drawLine(-50, -150, 50, 150, blue);
        QCOMPARE(surface->image().pixel(surface->toPixel(0, 0)), blue);
        QCOMPARE(surface->image().pixel(surface->toPixel(10, 30)), blue);
        // A new mark starts afresh.
        surface->drawLine(-300, -200, 300, 200, red);
        surface->markCheckpoint();
        const QImage second = surface->image();
        drawOverTheCheckpoint();
        QVERIFY(surface->backToCheckpoint());
        QVERIFY(surface->image() == second);
    }

    void aClearOrAResizeDropsTheCheckpoint() {
        QVERIFY(!surface->backToCheckpoint());
        surface->markCheckpoint();
        surface->clear();
        QVERIFY(!surface->hasCheckpoint());
        QVERIFY(!surface->backToCheckpoint());
        surface->markCheckpoint();
        surface->resize(500, 400);
        QTRY_COMPARE(surface->image().size(), QSize(500, 400) * surface->devicePixelRatioF());
        QVERIFY(!surface->hasCheckpoint());
        surface->markCheckpoint();  // at the new size as before
        const QImage marked = surface->image();
        drawOverTheCheckpoint();
        QVERIFY(surface->backToCheckpoint());
        QVERIFY(surface->image() == marked);
    }
};

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
