// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The two light clocks without a window, against the textbook: the moving
// pulse runs gamma arm lengths per half tick at the speed of light, the
// counters part by the factor gamma, a restart takes both back to zero, and
// nothing drifts over a million ticks.
#include <QTest>

#include <cmath>
#include <limits>

#include "geometry/light_clock.h"
#include "geometry/two_clocks.h"

using namespace zeltrav4;

namespace {
constexpr double track = 7.5;  // arm lengths, as the window's

bool near(double a, double b, double tolerance = 1e-9) { return std::abs(a - b) <= tolerance * (1 + std::abs(b)); }
}  // namespace

class TwoClocksTest : public QObject {
    Q_OBJECT

private slots:
    // A table of v/c and rest-frame times: counters, places, heights, own times.
    void readings_data() {
        QTest::addColumn<double>("beta");
        QTest::addColumn<double>("t");
        QTest::addColumn<long>("restTicks");
        QTest::addColumn<double>("restHeight");
        QTest::addColumn<long>("movingTicks");
        QTest::addColumn<double>("movingHeight");
        QTest::addColumn<double>("movingX");
        QTest::addColumn<double>("ownTime");
        QTest::addColumn<long>("runs");
        QTest::newRow("start") << 0.6 << 0.0 << 0L << 0.0 << 0L << 0.0 << 0.0 << 0.0 << 0L;
        QTest::newRow("at rest, the mirror") << 0.0 << 1.0 << 0L << 1.0 << 0L << 1.0 << 0.0 << 1.0 << 0L;
        QTest::newRow("at rest, a million ticks") << 0.0 << 2e6 << 1000000L << 0.0 << 1000000L << 0.0 << 0.0 << 2e6 << 0L;
        QTest::newRow("0.6, rest at its mirror") << 0.6 << 1.0 << 0L << 1.0 << 0L << 0.8 << 0.6 << 0.8 << 0L;
        QTest::newRow("0.6, moving at its mirror") << 0.6 << 1.25 << 0L << 0.75 << 0L << 1.0 << 0.75 << 1.0 << 0L;
        QTest::newRow("0.6, 5 ticks and 4") << 0.6 << 10.0 << 5L << 0.0 << 4L << 0.0 << 6.0 << 8.0 << 0L;
        // v/c as the scroll bar makes it, 12 x 0.05: gamma is 1.25 and a rounding error.
        QTest::newRow("12 x 0.05, 5 ticks and 4") << 12 * 0.05 << 10.0 << 5L << 0.0 << 4L << 0.0 << 6.0 << 8.0 << 0L;
        QTest::newRow("0.6, half a tick on") << 0.6 << 10.5 << 5L << 0.5 << 4L << 0.4 << 6.3 << 8.4 << 0L;
        QTest::newRow("0.6, both restarted") << 0.6 << 13.0 << 0L << 0.5 << 0L << 0.4 << 0.3 << 0.4 << 1L;
        QTest::newRow("-0.6 from the right end") << -0.6 << 10.5 << 5L << 0.5 << 4L << 0.4 << 7.5 - 6.3 << 8.4 << 0L;
        QTest::newRow("0.9") << 0.9 << 5.0 << 2L << 1.0 << 1L << 5 / lorentzFactor(0.9) - 2 << 4.5
                             << 5 / lorentzFactor(0.9) << 0L;
        QTest::newRow("0.05, long before its restart") << 0.05 << 149.0 << 74L << 1.0 << 74L
                                                       << 149 / lorentzFactor(0.05) - 148 << 7.45
                                                       << 149 / lorentzFactor(0.05) << 0L;
    }
    void readings() {
        QFETCH(double, beta);
        QFETCH(double, t);
        QFETCH(long, restTicks);
        QFETCH(double, restHeight);
        QFETCH(long, movingTicks);
        QFETCH(double, movingHeight);
        QFETCH(double, movingX);
        QFETCH(double, ownTime);
        QFETCH(long, runs);
        const TwoClocks c = twoClocksAt(t, beta, track);
        QCOMPARE(c.runs, runs);
        QCOMPARE(c.rest.ticks, restTicks);
        QCOMPARE(c.moving.ticks, movingTicks);
        QVERIFY2(near(c.rest.height, restHeight), qPrintable(QString::number(c.rest.height, 'g', 17)));
        QVERIFY2(near(c.moving.height, movingHeight), qPrintable(QString::number(c.moving.height, 'g', 17)));
        QVERIFY2(near(c.moving.x, movingX), qPrintable(QString::number(c.moving.x, 'g', 17)));
        QVERIFY(near(c.rest.x, 0));
        QVERIFY(near(c.rest.ownTime, c.runTime));
        QVERIFY2(near(c.moving.ownTime, ownTime), qPrintable(QString::number(c.moving.ownTime, 'g', 17)));
    }

    // From the base to the mirror the moving pulse runs sqrt(1 + (beta gamma)^2)
    // = gamma arm lengths in gamma units of time: at the speed of light. Its
    // way is straight, so fine steps along it add up to the same.
    void halfTickIsGammaArms_data() {
        QTest::addColumn<double>("beta");
        for (const double beta : {0.0, 0.05, 0.3, 0.6, -0.6, 0.9})
            QTest::newRow(qPrintable(QString::number(beta))) << beta;
    }
    void halfTickIsGammaArms() {
        QFETCH(double, beta);
        const double gamma = lorentzFactor(beta);
        for (const long tick : {0L, 7L, 1000L}) {
            const double start = 2 * gamma * tick;
            const ClockReading base = lightClockAt(start, beta), mirror = lightClockAt(start + gamma, beta);
            QVERIFY(near(base.height, 0) && near(mirror.height, 1));
            QVERIFY(near(std::hypot(mirror.x - base.x, mirror.height - base.height), gamma, 1e-9));
            double path = 0;
            ClockReading last = base;
            constexpr int steps = 1000;
            for (int i = 1; i <= steps; ++i) {
                const ClockReading now = lightClockAt(start + gamma * i / steps, beta);
                path += std::hypot(now.x - last.x, now.height - last.height);
                last = now;
            }
            QVERIFY2(near(path, gamma, 1e-9), qPrintable(QString::number(path, 'g', 17)));
        }
    }

    // Without a restart the counters' ratio tends to gamma: each counter is
    // short of its clock's time by less than a tick, which puts the ratio
    // within about gamma/ticks of gamma.
    void countersPartByGamma_data() {
        QTest::addColumn<double>("beta");
        for (const double beta : {0.05, 0.6, -0.8, 0.9}) QTest::newRow(qPrintable(QString::number(beta))) << beta;
    }
    void countersPartByGamma() {
        QFETCH(double, beta);
        const double gamma = lorentzFactor(beta);
        double lastError = 1;
        for (const double t : {1e2, 1e4, 1e6}) {
            const TwoClocks c = twoClocksAt(t, beta, INFINITY);
            QCOMPARE(c.runs, 0L);
            const double error = std::abs(double(c.rest.ticks) / double(c.moving.ticks) - gamma);
            QVERIFY2(error <= (gamma + 1) / double(c.moving.ticks), qPrintable(QStringLiteral("%1 at t %2").arg(error).arg(t)));
            QVERIFY(error <= lastError);
            lastError = error;
        }
    }

    // A million ticks on, the clocks read as they did at the start of the run:
    // the pulses back on their bases, whole counts, no creep of the restarts.
    void nothingDrifts() {
        for (const double beta : {0.6, -0.45}) {
            const double gamma = lorentzFactor(beta);
            const TwoClocks far = twoClocksAt(2e6 * gamma, beta, INFINITY);
            QCOMPARE(far.moving.ticks, 1000000L);
            QVERIFY(far.moving.height < 1e-6);
            QVERIFY(near(far.moving.x, beta * 2e6 * gamma));

            const double period = restartPeriod(beta, track);
            const long runs = long(2e6 / period);  // a million rest ticks of runs
            for (const double tau : {0.25, 0.5, 2.0, 10.5}) {
                const TwoClocks early = twoClocksAt(tau, beta, track), late = twoClocksAt(runs * period + tau, beta, track);
                QCOMPARE(late.runs, runs);
                QCOMPARE(late.rest.ticks, early.rest.ticks);
                QCOMPARE(late.moving.ticks, early.moving.ticks);
                QVERIFY(std::abs(late.runTime - tau) < 1e-6);
                QVERIFY(std::abs(late.moving.x - early.moving.x) < 1e-6);
                QVERIFY(std::abs(late.moving.height - early.moving.height) < 1e-6);
            }
        }
    }

    // The restart comes when the moving clock reaches the track's end, and
    // takes both counters back to zero together.
    void restartAtTheEnd() {
        QCOMPARE(restartPeriod(0.6, track), 12.5);
        QCOMPARE(restartPeriod(-0.6, track), 12.5);
        QVERIFY(std::isinf(restartPeriod(0, track)));
        const TwoClocks before = twoClocksAt(12.49, 0.6, track), after = twoClocksAt(12.51, 0.6, track);
        QVERIFY(before.moving.x > 7.49 && before.moving.x <= 7.5);
        QCOMPARE(before.rest.ticks, 6L);
        QCOMPARE(before.moving.ticks, 4L);
        QVERIFY(after.moving.x < 0.01);
        QCOMPARE(after.rest.ticks, 0L);
        QCOMPARE(after.moving.ticks, 0L);
        QVERIFY(twoClocksAt(12.49, -0.6, track).moving.x < 0.01);
        QVERIFY(twoClocksAt(12.51, -0.6, track).moving.x > 7.49);
    }

    // The picture follows the moving clock: at every speed up to 0.9, ten
    // ticks at rest and more with the moving clock on the strip, which it
    // crosses first and where it then stays while the ground runs on.
    void aFollowedClockStaysOnItsStrip_data() {
        QTest::addColumn<double>("beta");
        for (const double beta : {0.05, 0.3, 0.6, 0.9, -0.9, -0.45}) QTest::newRow(qPrintable(QString::number(beta))) << beta;
    }
    void aFollowedClockStaysOnItsStrip() {
        QFETCH(double, beta);
        for (const double t : {1.0, 20.0, 20.5, 100.0, 1e4}) {
            const TwoClocks c = twoClocksAt(t, beta, std::numeric_limits<double>::infinity());
            const Followed f = followed(c.moving, beta, track);
            QCOMPARE(c.runs, 0L);
            QCOMPARE(c.rest.ticks, long(std::floor(t / 2)));
            QVERIFY(f.shown >= 0 && f.shown <= track);
            QVERIFY(std::abs(f.ground - f.scroll - f.shown) < 1e-9);
            const double expected = beta > 0 ? std::min(beta * t, track) : std::max(track + beta * t, 0.0);
            QVERIFY2(std::abs(f.shown - expected) < 1e-9, qPrintable(QStringLiteral("t %1: %2").arg(t).arg(f.shown)));
        }
    }
};

QTEST_APPLESS_MAIN(TwoClocksTest)
#include "two_clocks_test.moc"
