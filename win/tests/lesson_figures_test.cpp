// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The numbers of the lesson guide against the scene's own figures. Each
// number the guide gives as an answer is marked with what it is:
// <span data-figure="KIND" data-vc="V" data-t="T">NUMBER</span>, T only for
// the two clocks. The number must be the scene's figure rounded to the
// digits written. Lengths in arm lengths, times in the arm's light time, in
// the rest frame unless a kind says otherwise.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

#include "geometry/events.h"
#include "geometry/light_clock.h"
#include "geometry/two_clocks.h"
#include "scene/two_clocks_window.h"

using namespace zeltrav4;

namespace {

// The scene's figure of a kind at v/c = beta (and, for the two clocks, at the rest frame's time t).
std::optional<double> sceneFigure(const QString& kind, double beta, double t) {
    constexpr double L = 1;
    const double gamma = lorentzFactor(beta);
    const LorentzFigures figures = lorentzFigures(beta, gamma, L);
    // The mirror events of the 37 rays, every 10 degrees: the first and the last reflection.
    std::vector<Event> mirrors;
    for (int i = 0; i <= 36; ++i) mirrors.push_back(reflectionEvent(i * 10 * std::numbers::pi / 180, beta, gamma, L));
    const auto byTime = [](const Event& a, const Event& b) { return a.t < b.t; };
    const Event first = *std::min_element(mirrors.begin(), mirrors.end(), byTime);
    const Event last = *std::max_element(mirrors.begin(), mirrors.end(), byTime);
    const Event front = reflectionEvent(0, beta, gamma, L), rear = reflectionEvent(std::numbers::pi, beta, gamma, L);
    const Event side = reflectionEvent(std::numbers::pi / 2, beta, gamma, L);
    // The clock's centre moves at beta; t' = 1 on its world line is the end of half a tick.
    const ScreenPoint halfTick = figures.movingUnitT;  // (x, t)
    const TwoClocks clocks = twoClocksAt(t, beta, TwoClocksWindow::track);

    if (kind == "gamma") return gamma;
    if (kind == "inverse") return figures.contracted;
    if (kind == "dilated") return halfTick.v;              // t of t' = 1
    if (kind == "tick") return 2 * halfTick.v;             // emission to return, t' from -1 to +1
    if (kind == "time-from") return -halfTick.v;           // the label's range
    if (kind == "time-to") return halfTick.v;
    if (kind == "centre-start") return -halfTick.u;        // the centre's way in one tick
    if (kind == "centre-end") return halfTick.u;
    if (kind == "centre-way") return 2 * halfTick.u;
    if (kind == "curve-left") return rear.x;               // the curve of the reflections
    if (kind == "curve-right") return front.x;
    if (kind == "curve-width") return front.x - rear.x;
    if (kind == "curve-height") return 2 * side.y;
    if (kind == "first-reflection") return first.t;
    if (kind == "last-reflection") return last.t;
    if (kind == "centre-at-first") return beta * first.t;  // where the centre is then
    if (kind == "centre-at-last") return beta * last.t;
    if (kind == "drift") return beta * (last.t - first.t);  // the clock's way between them
    // The ring of mirrors at one instant: the front mirror's distance from the centre when it is hit.
    if (kind == "ring-half-width") return front.x - beta * front.t;
    if (kind == "ring-width") return 2 * (front.x - beta * front.t);
    if (kind == "rest-ticks") return double(clocks.rest.ticks);
    if (kind == "moving-ticks") return double(clocks.moving.ticks);
    if (kind == "rest-time") return clocks.rest.ownTime;
    if (kind == "moving-time") return clocks.moving.ownTime;
    // Two reflections compared as the readout of picked events does, the second less the first.
    if (kind == "side-to-front") return compareEvents(side, front, beta).dt;
    if (kind == "side-to-front-moving") return compareEvents(side, front, beta).dtMoving;
    if (kind == "rear-to-front") return compareEvents(rear, front, beta).dt;
    return std::nullopt;
}

struct Mark {
    QString kind, vc, t, number;
    bool operator<(const Mark& o) const {
        return std::tie(kind, vc, t, number) < std::tie(o.kind, o.vc, o.t, o.number);
    }
    bool operator==(const Mark& o) const = default;
};

// The marked numbers of a page, or a problem for each mark that is not of the form.
QList<Mark> marks(const QString& html, QStringList& problems) {
    static const QRegularExpression mark(
        QStringLiteral(R"re(<span data-figure="([a-z-]+)" data-vc="(-?[0-9.]+)"(?: data-t="([0-9.]+)")?>([^<]*)</span>)re"));
    QList<Mark> found;
    for (auto it = mark.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString number = m.captured(4).trimmed();
        number.replace(QStringLiteral("&minus;"), QStringLiteral("-")).replace(QChar(0x2212), QLatin1Char('-'));
        number.replace(QLatin1Char(','), QLatin1Char('.'));  // the German and French guides' decimal comma
        found.append({m.captured(1), m.captured(2), m.captured(3), number});
    }
    const int attributes = int(html.count(QStringLiteral("data-figure=")));
    if (attributes != found.size()) {
        problems << QStringLiteral("%1 numbers marked, %2 of them as <span data-figure=\"KIND\" data-vc=\"V\">N</span>")
                        .arg(attributes)
                        .arg(found.size());
    }
    return found;
}

// What is wrong with the marked numbers of a page: each against the scene's figure.
QStringList checkFigures(const QString& html) {
    QStringList problems;
    for (const Mark& m : marks(html, problems)) {
        const QString what = QStringLiteral("%1 at v/c %2%3 = %4")
                                 .arg(m.kind, m.vc, m.t.isEmpty() ? QString() : QStringLiteral(", t = ") + m.t, m.number);
        bool ok = false;
        const double written = m.number.toDouble(&ok);
        if (!ok) {
            problems << what + QStringLiteral(": not a number");
            continue;
        }
        const auto figure = sceneFigure(m.kind, m.vc.toDouble(), m.t.isEmpty() ? 0 : m.t.toDouble());
        if (!figure) {
            problems << what + QStringLiteral(": no such figure");
            continue;
        }
        // Rounded to the digits written: within half of the last one.
        const qsizetype point = m.number.indexOf(QLatin1Char('.'));
        const int digits = point < 0 ? 0 : int(m.number.size() - point - 1);
        if (std::abs(written - *figure) > 0.5 * std::pow(10.0, -digits) + 1e-9) {
            problems << what + QStringLiteral(": the scene's figure is %1").arg(*figure, 0, 'f', 6);
        }
    }
    return problems;
}

QString readPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList guides() {
    QStringList found;
    const QDir lesson(QStringLiteral(ZELTRAV_LESSON));
    for (const QString& language : lesson.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFile::exists(lesson.filePath(language + QStringLiteral("/index.html")))) found << language;
    }
    return found;
}

}  // namespace

class LessonFiguresTest : public QObject {
    Q_OBJECT

private slots:
    // A few marks of the kinds a translation or a new step gets wrong: each fault named, the right ones not.
    void plantedFaultsAreNamed() {
        const QString page = QStringLiteral(
            "<span data-figure=\"gamma\" data-vc=\"0.6\">1.25</span>"
            "<span data-figure=\"tick\" data-vc=\"0.6\">1.25</span>"                  // the half tick
            "<span data-figure=\"inverse\" data-vc=\"0.8\">0.8</span>"                // 1/gamma of 0.6
            "<span data-figure=\"gamma\" data-vc=\"0.8\">1.6</span>"                  // 1.667 cut, not rounded
            "<span data-figure=\"curve-width\" data-vc=\"0.6\">2.5</span>"
            "<span data-figure=\"width\" data-vc=\"0.6\">2.5</span>"                  // no such figure
            "<span data-figure=\"first-reflection\" data-vc=\"0.6\">&minus;0.75</span>"
            "<span data-figure=\"moving-ticks\" data-vc=\"0.6\" data-t=\"10\">5</span>"  // the clock at rest's
            "<span class=\"x\" data-figure=\"gamma\" data-vc=\"0\">1</span>");          // not of the form
        const QStringList problems = checkFigures(page);
        const QStringList named = {QStringLiteral("tick at v/c 0.6 = 1.25"), QStringLiteral("inverse at v/c 0.8 = 0.8"),
                                   QStringLiteral("gamma at v/c 0.8 = 1.6"), QStringLiteral("width at v/c 0.6"),
                                   QStringLiteral("moving-ticks at v/c 0.6, t = 10 = 5"),
                                   QStringLiteral("9 numbers marked, 8 of them")};
        for (const QString& fault : named) {
            QVERIFY2(std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.startsWith(fault); }),
                     qPrintable(QStringLiteral("not named: %1, only: %2").arg(fault, problems.join(QStringLiteral("; ")))));
        }
        QCOMPARE(problems.size(), named.size());
    }

    void guideFiguresAreTheScenes_data() {
        QTest::addColumn<QString>("page");
        for (const QString& language : guides()) {
            QTest::newRow(qPrintable(language)) << QStringLiteral(ZELTRAV_LESSON "/%1/index.html").arg(language);
        }
    }
    void guideFiguresAreTheScenes() {
        QFETCH(QString, page);
        const QString html = readPage(page);
        QVERIFY2(!html.isEmpty(), qPrintable(page));
        const QStringList problems = checkFigures(html);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The figures the lesson turns on, each given at least once.
        QStringList unused;
        const QList<Mark> found = marks(html, unused);
        for (const char* kind : {"gamma", "inverse", "tick", "dilated", "curve-width", "ring-width", "drift",
                                 "first-reflection", "last-reflection", "rest-ticks", "moving-ticks", "side-to-front"}) {
            QVERIFY2(std::any_of(found.begin(), found.end(), [&](const Mark& m) { return m.kind == QLatin1String(kind); }),
                     kind);
        }
    }

    // Every language's guide gives the same numbers for the same things.
    void languagesGiveTheSameFigures() {
        const QStringList languages = guides();
        QVERIFY(languages.size() >= 2);
        QStringList unused;
        QList<Mark> source = marks(readPage(QStringLiteral(ZELTRAV_LESSON "/nl/index.html")), unused);
        std::sort(source.begin(), source.end());
        for (const QString& language : languages) {
            QList<Mark> other = marks(readPage(QStringLiteral(ZELTRAV_LESSON "/%1/index.html").arg(language)), unused);
            std::sort(other.begin(), other.end());
            QVERIFY2(other == source, qPrintable(language));
        }
    }
};

QTEST_APPLESS_MAIN(LessonFiguresTest)
#include "lesson_figures_test.moc"
