// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Picking an event of the picture and reading it in both frames, without a
// window: the cases worked out by hand in tests/event_picks.json (which
// the page's test reads too, so that both programs pick the same event for
// the same point and give it the same coordinates), then the transform
// there and back, the interval it keeps, and every reflection at t' = 0 on
// the moving ring.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <numbers>

#include "geometry/events.h"

using namespace zeltrav4;

namespace {

constexpr double tolerance = 1e-12;

Event eventOf(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble()};
}

bool same(const Event& a, const Event& b) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.t - b.t) <= tolerance;
}

QString text(const Event& e) { return QStringLiteral("(%1, %2, %3)").arg(e.x, 0, 'g', 17).arg(e.y, 0, 'g', 17).arg(e.t, 0, 'g', 17); }

QString kindName(EventKind kind) {
    switch (kind) {
        case EventKind::emission: return QStringLiteral("emission");
        case EventKind::returnToCentre: return QStringLiteral("return");
        case EventKind::reflection: return QStringLiteral("reflection");
        case EventKind::frontDot: return QStringLiteral("frontDot");
    }
    return {};
}

QJsonObject fixture() {
    QFile file(QStringLiteral(ZELTRAV_EVENT_PICKS));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace

class EventsTest : public QObject {
    Q_OBJECT

private slots:
    void picksWorkedOutByHand_data() {
        QTest::addColumn<QJsonObject>("pick");
        const QJsonArray picks = fixture()[QStringLiteral("picks")].toArray();
        QVERIFY(picks.size() >= 10);
        for (const QJsonValue& p : picks) QTest::newRow(qPrintable(p[QStringLiteral("name")].toString())) << p.toObject();
    }
    void picksWorkedOutByHand() {
        QFETCH(QJsonObject, pick);
        PictureView view;
        view.beta = pick[QStringLiteral("beta")].toDouble();
        const QJsonArray y = pick[QStringLiteral("y")].toArray(), at = pick[QStringLiteral("at")].toArray();
        view.y = {y[0].toDouble(), y[1].toDouble()};
        view.view3D = pick[QStringLiteral("view3D")].toBool();
        view.fromMoving = pick[QStringLiteral("fromMoving")].toBool();
        view.time = pick[QStringLiteral("time")].toDouble();
        const auto picked = pickEvent(view, {at[0].toDouble(), at[1].toDouble()}, pick[QStringLiteral("reach")].toDouble());
        if (pick[QStringLiteral("kind")].isNull()) {
            QVERIFY2(!picked, picked ? qPrintable(kindName(picked->kind) + text(picked->rest)) : "");
            return;
        }
        QVERIFY(picked);
        QCOMPARE(kindName(picked->kind), pick[QStringLiteral("kind")].toString());
        QCOMPARE(picked->ray, pick[QStringLiteral("ray")].toInt());
        const Event rest = eventOf(pick[QStringLiteral("rest")]), moving = eventOf(pick[QStringLiteral("moving")]);
        QVERIFY2(same(picked->rest, rest), qPrintable(text(picked->rest)));
        const Event seen = toMovingFrame(picked->rest, view.beta);
        QVERIFY2(same(seen, moving), qPrintable(text(seen)));
    }

    void pairsWorkedOutByHand_data() {
        QTest::addColumn<QJsonObject>("pair");
        const QJsonArray pairs = fixture()[QStringLiteral("pairs")].toArray();
        QVERIFY(!pairs.isEmpty());
        for (const QJsonValue& p : pairs) QTest::newRow(qPrintable(p[QStringLiteral("name")].toString())) << p.toObject();
    }
    void pairsWorkedOutByHand() {
        QFETCH(QJsonObject, pair);
        const EventComparison c =
            compareEvents(eventOf(pair[QStringLiteral("first")]), eventOf(pair[QStringLiteral("second")]),
                          pair[QStringLiteral("beta")].toDouble());
        QVERIFY2(std::abs(c.dt - pair[QStringLiteral("dt")].toDouble()) <= tolerance, qPrintable(QString::number(c.dt)));
        QVERIFY2(std::abs(c.dtMoving - pair[QStringLiteral("dtMoving")].toDouble()) <= tolerance,
                 qPrintable(QString::number(c.dtMoving)));
        QCOMPARE(c.sameRestTime, pair[QStringLiteral("sameRestTime")].toBool());
        QCOMPARE(c.sameMovingTime, pair[QStringLiteral("sameMovingTime")].toBool());
    }

    // Every event of every view, there and back at every speed the
    // programs offer: the event again, and the same interval t² - x² - y².
    void transformThereAndBack() {
        for (int step = -18; step <= 18; ++step) {
            const double beta = step * 0.05;
            for (const bool fromMoving : {false, true}) {
                for (const double time : {-2.0, -0.3, 0.0, 0.7}) {
                    const PictureView view{beta, {0.3, -0.4}, false, fromMoving, time, 36};
                    for (const ShownEvent& e : shownEvents(view)) {
                        const Event moving = toMovingFrame(e.rest, beta), back = toRestFrame(moving, beta);
                        QVERIFY2(same(back, e.rest), qPrintable(QStringLiteral("v/c %1: %2 came back as %3")
                                                                    .arg(beta).arg(text(e.rest), text(back))));
                        const auto interval = [](const Event& a) { return a.t * a.t - a.x * a.x - a.y * a.y; };
                        QVERIFY(std::abs(interval(moving) - interval(e.rest)) <= 1e-12 * (1 + e.rest.t * e.rest.t));
                    }
                }
            }
        }
    }

    // Seen from the moving frame, the reflections are one instant, t' = 0,
    // on the ring of radius 1 around the centre; the emission and the
    // return are the centre at t' = -1 and +1.
    void reflectionsAreOneMomentOfTheMovingFrame() {
        for (const double beta : {-0.9, -0.35, 0.0, 0.6, 0.9}) {
            const std::vector<ShownEvent> events = shownEvents({beta, {0, 0}, true, false, 0, 36});
            QCOMPARE(events.size(), std::size_t(2 + 36));  // no dots of the front in 3D
            for (const ShownEvent& e : events) {
                const Event m = toMovingFrame(e.rest, beta);
                if (e.kind == EventKind::reflection) {
                    QVERIFY(std::abs(m.t) <= tolerance);
                    const double angle = e.ray * 10.0 * std::numbers::pi / 180;
                    QVERIFY(std::abs(m.x - std::cos(angle)) <= tolerance && std::abs(m.y - std::sin(angle)) <= tolerance);
                } else {
                    QVERIFY(same(m, {0, 0, e.kind == EventKind::emission ? -1.0 : 1.0}));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(EventsTest)
#include "events_test.moc"
