// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The light clock's geometry without a window: light keeps speed 1 in the
// rest frame, the mirrors stay on the moving ring, the figures have the
// moving frame's lengths and times, and the world fits the window.
#include <QTest>

#include <cmath>
#include <numbers>

#include "geometry/light_clock.h"

using namespace zeltrav4;

namespace {
constexpr double L = 95;
constexpr double pi = std::numbers::pi;

// The moving frame's coordinates of a rest-frame event.
double movingX(double x, double t, double beta, double gamma) { return gamma * (x - beta * t); }
double movingT(double x, double t, double beta, double gamma) { return gamma * (t - beta * x); }

bool near(double a, double b) { return std::abs(a - b) < 1e-9 * (1 + std::abs(a) + std::abs(b)); }

QString eventText(const Event& e) { return QStringLiteral("(%1, %2, %3)").arg(e.x).arg(e.y).arg(e.t); }
}  // namespace

class LightClockTest : public QObject {
    Q_OBJECT

private slots:
    void lorentzFactor_data() {
        QTest::addColumn<double>("beta");
        QTest::addColumn<double>("gamma");
        QTest::newRow("at rest") << 0.0 << 1.0;
        QTest::newRow("0.6") << 0.6 << 1.25;
        QTest::newRow("-0.6") << -0.6 << 1.25;
        QTest::newRow("0.8") << 0.8 << 5.0 / 3;
    }
    void lorentzFactor() {
        QFETCH(double, beta);
        QFETCH(double, gamma);
        QVERIFY(near(zeltrav4::lorentzFactor(beta), gamma));
    }

    void projections_data() {
        QTest::addColumn<double>("yMod");
        QTest::addColumn<double>("yArgDeg");
        QTest::addColumn<bool>("view3D");
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        // The event (10, 20, 30).
        QTest::newRow("space-time, y along u") << 1.0 << 0.0 << true << 30.0 << 30.0;
        QTest::newRow("space-time, y upwards at half length") << 0.5 << 90.0 << true << 10.0 << 40.0;
        QTest::newRow("space, y upwards") << 1.0 << 90.0 << false << 10.0 << 20.0;
        QTest::newRow("space, y at 180 degrees") << 0.5 << 180.0 << false << 0.0 << 0.0;
    }
    void projections() {
        QFETCH(double, yMod);
        QFETCH(double, yArgDeg);
        QFETCH(bool, view3D);
        QFETCH(double, u);
        QFETCH(double, v);
        const ScreenPoint p = project({10, 20, 30}, yProjection(yMod, yArgDeg * pi / 180), view3D);
        QVERIFY2(std::abs(p.u - u) < 1e-12 && std::abs(p.v - v) < 1e-12,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.u).arg(p.v)));
    }

    void mirrorsRideTheMovingRing_data() {
        QTest::addColumn<double>("beta");
        QTest::newRow("at rest") << 0.0;
        QTest::newRow("0.6") << 0.6;
        QTest::newRow("-0.85") << -0.85;
    }
    // Every reflection is at distance L from the clock's centre and at
    // t' = 0 in the moving frame, and is reached by light from the emission.
    void mirrorsRideTheMovingRing() {
        QFETCH(double, beta);
        const double gamma = zeltrav4::lorentzFactor(beta), G = gamma * L, Gb = beta * G;
        for (int ray = 0; ray <= 36; ++ray) {
            const Event m = reflectionEvent(ray * 10 * pi / 180, beta, gamma, L);
            const QString text = QStringLiteral("ray %1 %2").arg(ray).arg(eventText(m));
            QVERIFY2(near(std::hypot(movingX(m.x, m.t, beta, gamma), m.y), L), qPrintable(text));
            QVERIFY2(std::abs(movingT(m.x, m.t, beta, gamma)) < 1e-9, qPrintable(text));
            QVERIFY2(near(std::hypot(m.x + Gb, m.y), m.t + G), qPrintable(text));
            QVERIFY2(near(std::hypot(Gb - m.x, m.y), G - m.t), qPrintable(text));
        }
    }

    void frontDotsMoveAtTheSpeedOfLight_data() {
        QTest::addColumn<double>("thetaDeg");
        QTest::newRow("forwards") << 0.0;
        QTest::newRow("oblique") << 50.0;
        QTest::newRow("backwards") << 180.0;
        QTest::newRow("downwards") << 270.0;
    }
    // Seen from the rest frame, a dot leaves the emission event at -G, is at
    // its mirror at the mirror's time and back at the return event at G,
    // always at distance |t - t0| from where its leg began. Seen from the
    // moving frame, all dots are at their mirrors at t = 0.
    void frontDotsMoveAtTheSpeedOfLight() {
        QFETCH(double, thetaDeg);
        const double beta = 0.6, gamma = 1.25, G = gamma * L, Gb = beta * G;
        const Event m = reflectionEvent(thetaDeg * pi / 180, beta, gamma, L);
        for (const double t : {-G, -G / 2, m.t, 0.3 * G, G}) {
            const Event d = frontDot(m, t, G, Gb, false, true);
            const QString text = QStringLiteral("t %1: %2").arg(t).arg(eventText(d));
            QVERIFY2(near(d.t, t), qPrintable(text));
            const double travelled = t <= m.t ? std::hypot(d.x + Gb, d.y) - (t + G)
                                              : std::hypot(d.x - m.x, d.y - m.y) - (t - m.t);
            QVERIFY2(std::abs(travelled) < 1e-9, qPrintable(text));
        }
        const Event atMirror = frontDot(m, m.t, G, Gb, false, true);
        QVERIFY2(near(atMirror.x, m.x) && near(atMirror.y, m.y), qPrintable(eventText(atMirror)));
        const Event back = frontDot(m, G, G, Gb, false, true);
        QVERIFY2(near(back.x, Gb) && std::abs(back.y) < 1e-9, qPrintable(eventText(back)));

        const Event moving = frontDot(m, 0, G, Gb, true, true);
        QVERIFY2(near(moving.x, m.x) && near(moving.y, m.y) && near(moving.t, m.t), qPrintable(eventText(moving)));
        const Event start = frontDot(m, -G, G, Gb, true, true);
        QVERIFY2(near(start.x, -Gb) && std::abs(start.y) < 1e-9 && near(start.t, -G), qPrintable(eventText(start)));
        QCOMPARE(frontDot(m, 0.3 * G, G, Gb, true, false).t, 0.0);  // the space view has no time
    }

    // The contracted length, the moving frame's unit events on its axes, and
    // the end of the dilated second: on the t' axis and simultaneous, in the
    // moving frame, with t = L at x = 0.
    void lorentzFigures() {
        const double beta = 0.6, gamma = 1.25;
        const LorentzFigures f = zeltrav4::lorentzFigures(beta, gamma, L);
        QVERIFY(near(f.contracted, 76));
        QVERIFY(near(movingX(f.movingUnitX.u, f.movingUnitX.v, beta, gamma), L));
        QVERIFY(std::abs(movingT(f.movingUnitX.u, f.movingUnitX.v, beta, gamma)) < 1e-9);
        QVERIFY(std::abs(movingX(f.movingUnitT.u, f.movingUnitT.v, beta, gamma)) < 1e-9);
        QVERIFY(near(movingT(f.movingUnitT.u, f.movingUnitT.v, beta, gamma), L));
        QVERIFY(std::abs(movingX(f.dilatedEnd.u, f.dilatedEnd.v, beta, gamma)) < 1e-9);
        QVERIFY(near(movingT(f.dilatedEnd.u, f.dilatedEnd.v, beta, gamma), movingT(0, L, beta, gamma)));
    }

    void worldForWindowSizes_data() {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("top");
        QTest::newRow("1024 by 720 pixels") << 15360.0 << 10800.0 << 342.826 << 219.847;
        QTest::newRow("1920 by 1060 pixels") << 28800.0 << 15900.0 << 316.1166 << 165.9852;
        QTest::newRow("the smallest normal window") << 6480.0 << 4800.0 << 435.2437 << 262.4146;
    }
    void worldForWindowSizes() {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(double, right);
        QFETCH(double, top);
        World world{};
        QVERIFY(worldForWindow(W, H, 1212, world));
        QCOMPARE(world.left, -288.0);
        QVERIFY2(std::abs(world.right - right) < 0.01, qPrintable(QString::number(world.right, 'f', 4)));
        QVERIFY2(std::abs(world.top - top) < 0.01, qPrintable(QString::number(world.top, 'f', 4)));
        QCOMPARE(world.bottom, -world.top);
        // extra is kept in single precision
        QCOMPARE(world.right - 288, double(float(640 * 1212 / (W - 1212))));
    }

    void noRoomBesideThePanelIsRefused() {
        World world{1, 2, 3, 4};
        QVERIFY(!worldForWindow(1212, 5000, 1212, world));
        QVERIFY(!worldForWindow(800, 5000, 1212, world));
        QCOMPARE(world.left, 1.0);
    }
};

QTEST_APPLESS_MAIN(LightClockTest)
#include "light_clock_test.moc"
