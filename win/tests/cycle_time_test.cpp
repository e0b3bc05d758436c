// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The time of a cycle without a window, against the textbook: a ring of
// mirrors of radius L moving at v/c = beta reflects every ray at one
// moving-frame time, spread over 2 gamma beta L of rest-frame time, and the
// light is back 2 gamma L after its emission in the rest frame, 2 L in the
// moving frame. The steps are the loop's, and a mark's step shows the dots
// where the textbook puts them.
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/cycle_time.h"
#include "geometry/light_clock.h"

using namespace zeltrav4;

namespace {

bool near(double a, double b, double tolerance = 1e-9) { return std::abs(a - b) <= tolerance * (1 + std::abs(a) + std::abs(b)); }

std::vector<Event> mirrors(double beta, double gamma, double L) {
    std::vector<Event> ring;
    for (int i = 0; i <= 36; ++i) ring.push_back(reflectionEvent(std::numbers::pi * (10 * i) / 180, beta, gamma, L));
    return ring;
}

}  // namespace

class CycleTimeTest : public QObject {
    Q_OBJECT

private slots:
    void marksAreTheTextbooks_data() {
        QTest::addColumn<double>("beta");
        QTest::addColumn<double>("L");
        QTest::newRow("0.6, L = 1") << 0.6 << 1.0;
        QTest::newRow("0.6, L = 95") << 0.6 << 95.0;
        QTest::newRow("-0.85, L = 95") << -0.85 << 95.0;
        QTest::newRow("at rest") << 0.0 << 95.0;
        QTest::newRow("0.9") << 0.9 << 95.0;
    }
    // The reflections at one moving-frame time, 0, and over 2 gamma beta L
    // of rest-frame time; the return 2 gamma L after the emission in the
    // rest frame, 2 L in the moving frame.
    void marksAreTheTextbooks() {
        QFETCH(double, beta);
        QFETCH(double, L);
        const double gamma = lorentzFactor(beta);
        double earliest = 1e300, latest = -1e300;
        for (const Event& e : mirrors(beta, gamma, L)) {
            QVERIFY(near(gamma * (e.t - beta * e.x), 0));  // t' of every reflection
            earliest = std::min(earliest, e.t);
            latest = std::max(latest, e.t);
        }
        QVERIFY(near(latest - earliest, 2 * gamma * std::abs(beta) * L));

        const CycleMarks rest = cycleMarks(beta, gamma, false), moving = cycleMarks(beta, gamma, true);
        QVERIFY(near(rest.firstReflection * L, earliest));
        QVERIFY(near(rest.lastReflection * L, latest));
        QVERIFY(near(rest.back - rest.emission, 2 * gamma));
        QCOMPARE(rest.zero, 0.0);
        QCOMPARE(moving.firstReflection, 0.0);
        QCOMPARE(moving.lastReflection, 0.0);
        QCOMPARE(moving.zero, 0.0);
        QCOMPARE(moving.back - moving.emission, 2.0);
        // The emission and the return events, (-gamma beta L, 0, -gamma L) and
        // (gamma beta L, 0, gamma L), at the marks' times in either frame.
        for (const bool fromMoving : {false, true}) {
            const CycleMarks m = cycleMarks(beta, gamma, fromMoving);
            QVERIFY(near(loopTime(m.emission, gamma, L, fromMoving), -gamma * L));
            QVERIFY(near(loopTime(m.back, gamma, L, fromMoving), gamma * L));
        }
    }

    void marksAtSixTenths() {
        const double gamma = lorentzFactor(0.6);
        const CycleMarks m = cycleMarks(0.6, gamma, false);
        QVERIFY(near(m.firstReflection, -0.75) && near(m.lastReflection, 0.75));
        QVERIFY(near(m.emission, -1.25) && near(m.back, 1.25));
        QVERIFY(near(shownTime(-0.75 * 95, gamma, 95, false), -0.75));
        QVERIFY(near(shownTime(-0.75 * 95, gamma, 95, true), -0.6));
    }

    // Where the dots are at the marks: all at the emission event, the first
    // reflecting ray on its mirror (rest frame) or every ray on its mirror
    // (moving frame), all back at the return event.
    void dotsAtTheMarks_data() {
        QTest::addColumn<double>("beta");
        QTest::addColumn<bool>("fromMoving");
        QTest::newRow("0.6, rest") << 0.6 << false;
        QTest::newRow("0.6, moving") << 0.6 << true;
        QTest::newRow("-0.45, rest") << -0.45 << false;
    }
    void dotsAtTheMarks() {
        QFETCH(double, beta);
        QFETCH(bool, fromMoving);
        const double L = 95, gamma = lorentzFactor(beta), G = gamma * L, Gb = beta * G;
        const CycleMarks m = cycleMarks(beta, gamma, fromMoving);
        const auto at = [&](double shown) { return loopTime(shown, gamma, L, fromMoving); };
        const auto same = [](const Event& a, const Event& b) {
            return near(a.x, b.x, 1e-12) && near(a.y, b.y, 1e-12) && near(a.t, b.t, 1e-12);
        };
        int onMirror = 0, onLastMirror = 0;
        for (const Event& e : mirrors(beta, gamma, L)) {
            QVERIFY(same(frontDot(e, at(m.emission), G, Gb, fromMoving, true), Event{-Gb, 0, -G}));
            QVERIFY(same(frontDot(e, at(m.back), G, Gb, fromMoving, true), Event{Gb, 0, G}));
            onMirror += same(frontDot(e, at(m.firstReflection), G, Gb, fromMoving, true), e);
            onLastMirror += same(frontDot(e, at(m.lastReflection), G, Gb, fromMoving, true), e);
        }
        // Seen from the rest frame only the ray to the back of the motion is
        // there at the first reflection, and the one to its front (rays 0 and
        // 36, on top of each other) at the last; from the moving clock, all 37.
        QCOMPARE(onMirror, fromMoving ? 37 : beta > 0 ? 1 : 2);
        QCOMPARE(onLastMirror, fromMoving ? 37 : beta > 0 ? 2 : 1);
    }

    // The steps are the time loop's: never the emission itself, the last at
    // most G; 2000 at rest and 1999 at v/c 0.6 at the start's play speed.
    void stepsOfACycle_data() {
        QTest::addColumn<double>("beta");
        QTest::addColumn<double>("slowLite");
        QTest::addColumn<int>("steps");
        QTest::newRow("at rest") << 0.0 << 1000.0 << 2000;
        QTest::newRow("0.6") << 0.6 << 1000.0 << 1999;
        QTest::newRow("slowest play") << 0.6 << 1000 * std::pow(1.5, -6) << 175;
    }
    void stepsOfACycle() {
        QFETCH(double, beta);
        QFETCH(double, slowLite);
        QFETCH(int, steps);
        const double G = lorentzFactor(beta) * 95;
        const std::vector<double> times = stepTimesAfter(-G, G, slowLite);
        QCOMPARE(int(times.size()), steps);
        double t = -G;
        for (const double time : times) {
            t = t + G / slowLite;  // as the loop adds them
            QCOMPARE(time, t);
        }
        QVERIFY(times.front() > -G && times.back() <= G);
        QVERIFY(stepTimesAfter(times.back(), G, slowLite).empty());
        // Going on from a step is the same as the whole.
        const std::vector<double> rest = stepTimesAfter(times[9], G, slowLite);
        QVERIFY(std::equal(rest.begin(), rest.end(), times.begin() + 10));
    }

    void nearestSteps() {
        const double G = 95;
        const std::vector<double> times = stepTimesAfter(-G, G, 1000);
        QCOMPARE(stepNearest(times, -G), 1L);  // the emission: the first step drawn
        QCOMPARE(stepNearest(times, 0), 1000L);
        QCOMPARE(stepNearest(times, G), 2000L);
        QCOMPARE(stepNearest(times, 5 * G), 2000L);
        QCOMPARE(stepNearest({1, 2, 3}, 2.5), 2L);  // a tie: the earlier
        QCOMPARE(stepNearest({}, 0), 0L);
    }
};

QTEST_APPLESS_MAIN(CycleTimeTest)
#include "cycle_time_test.moc"
