// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The window of the two light clocks: its picture at a fixed time against a
// reviewed file, to the pixel, and on the screen as drawn; drawn only when
// something in it changes; each tick counted with the time that shows it;
// opened by F3 and the picture's menu, it follows the main scene's v/c and
// play speed step by step, and goes with its end; the picture follows the
// moving clock, which never starts again unless told.
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <utility>

#include "platform/languages.h"
#include "scene/picture_export.h"
#include "scene/two_clocks_window.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// The first pixel where two pictures differ, or empty.
QString difference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("%1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QString first;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) | 0xFF000000u) != (expected.pixel(x, y) | 0xFF000000u)) {
                if (count++ == 0)
                    first = QStringLiteral("(%1, %2) is %3, expected %4")
                                .arg(x)
                                .arg(y)
                                .arg(actual.pixel(x, y), 0, 16)
                                .arg(expected.pixel(x, y), 0, 16);
            }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

}  // namespace

class TwoClocksWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useProgramStyle(); }

    // v/c 0.6 (as the scroll bar makes it), 10500 steps of SloDwn 0: t = 10.5,
    // five ticks at rest and four moving, both pulses on their way up.
    void pictureAtAFixedTime() {
        TwoClocksWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.follow(12 * 0.05, 1000);
        for (int i = 0; i < 10500; ++i) window.step();
        QCOMPARE(window.time(), 10.5);
        const QImage picture = window.picture();
        const QString expectedFile = QStringLiteral(ZELTRAV_TEST_DATA "/two_clocks_vc0.6_t10.5.png");
        const QImage expected(expectedFile);
        const QString diff = expected.isNull() ? expectedFile + QStringLiteral(" unreadable") : difference(picture, expected);
        if (!diff.isEmpty()) picture.save(QStringLiteral("two_clocks_vc0.6_t10.5.actual.png"));
        QVERIFY2(diff.isEmpty(), qPrintable(diff + QStringLiteral(" (two_clocks_vc0.6_t10.5.actual.png written)")));

        QCOMPARE(window.restText->text(), QStringLiteral("In rust\ntikken: 5\nt = 10.5"));
        QCOMPARE(window.movingText->text(), QStringLiteral("Bewegend, v/c = 0.6\ntikken: 4\nt' = t/γ = 8.4"));
        QVERIFY(window.legend->text().endsWith(QStringLiteral("γ = 1.250")));
        // Every colour the legend names by its word is drawn.
        const struct {
            const char* word;
            QRgb colour;
        } named[] = {{"wit", 0xFFFFFFFF}, {"felcyaan", 0xFF00FFFF}, {"geel", 0xFFFFFF00}, {"olijfgroen", 0xFF808000}};
        const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
        for (const auto& [word, colour] : named) {
            QVERIFY2(window.legend->text().contains(QLatin1String(word) + QLatin1Char(':')), word);
            bool found = false;
            for (int y = 0; y < drawn.height() && !found; ++y)
                for (int x = 0; x < drawn.width() && !found; ++x) found = drawn.pixel(x, y) == colour;
            QVERIFY2(found, qPrintable(QStringLiteral("no %1 (%2) in the picture").arg(word).arg(colour, 8, 16)));
        }

        // What the screen shows is that picture, once painted.
        QVERIFY(QTest::qWaitFor([&] { return window.pictureWidget()->grab().toImage().convertToFormat(
                                                 QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32); },
                                5000));
    }

    // Each picture is drawn over the one before: after pictures all the way,
    // across a change of v/c and past the strip's end, where the ground runs
    // on, the picture is the one drawn afresh at the same time.
    void drawnOverIsDrawnAfresh_data() {
        QTest::addColumn<double>("beta");
        QTest::addColumn<int>("steps");
        QTest::newRow("0.6 past the strip's end") << 0.6 << 13500;
        QTest::newRow("-0.6 from the right end") << -0.6 << 10500;
        QTest::newRow("-0.9 past the left end, ten ticks") << -0.9 << 20000;
        QTest::newRow("0.9, a trail cut at its oldest") << 0.9 << 8000;
        QTest::newRow("0.05, forty half ticks of way") << 0.05 << 60000;
    }
    void drawnOverIsDrawnAfresh() {
        QFETCH(double, beta);
        QFETCH(int, steps);
        TwoClocksWindow over, afresh;
        over.show();
        afresh.show();
        over.follow(0.3, 1000);
        for (int i = 0; i < 3000; ++i) {
            over.step();
            if (i % 23 == 0) over.picture();
        }
        over.follow(beta, 1000);
        afresh.follow(beta, 1000);
        for (int i = 0; i < steps; ++i) {
            over.step();
            afresh.step();
            if (i % 23 == 0) over.picture();
        }
        const QString diff = difference(over.picture(), afresh.picture());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The picture follows the moving clock: at v/c 0.9 after ten ticks at
    // rest (t = 20) nothing has started again, the moving clock stands at
    // the strip's right end, and the ground's mark at 15 arm lengths from
    // where it began is shown 4.5 from the strip's left end. "Opnieuw" takes
    // both clocks back to zero, the moving one to the strip's left end.
    void followsTheMovingClock() {
        TwoClocksWindow window;
        window.show();
        window.follow(0.9, 1000);
        for (int i = 0; i < 20000; ++i) window.step();
        QCOMPARE(window.restText->text(), QStringLiteral("In rust\ntikken: 10\nt = 20.0"));
        QVERIFY2(window.movingText->text().endsWith(QStringLiteral("tikken: 4\nt' = t/γ = 8.7")),
                 qPrintable(window.movingText->text()));
        QCOMPARE(window.reading().runs, 0L);
        const QImage far = window.picture();
        const int right = TwoClocksWindow::trackLeft + int(TwoClocksWindow::track * TwoClocksWindow::arm);
        const int plateRow = TwoClocksWindow::baseY - TwoClocksWindow::arm - 5, groundRow = TwoClocksWindow::baseY + 8;
        QCOMPARE(far.pixel(right, plateRow), paletteColour(Palette::lightCyan));
        QCOMPARE(far.pixel(TwoClocksWindow::trackLeft + int(4.5 * TwoClocksWindow::arm), groundRow),
                 paletteColour(Palette::darkGrey));
        QCOMPARE(far.pixel(TwoClocksWindow::trackLeft, groundRow), paletteColour(Palette::black));
        window.again->click();
        QCOMPARE(window.time(), 0.0);
        QCOMPARE(window.restText->text(), QStringLiteral("In rust\ntikken: 0\nt = 0.0"));
        const QImage start = window.picture();
        QCOMPARE(start.pixel(TwoClocksWindow::trackLeft, plateRow), paletteColour(Palette::lightCyan));
        QCOMPARE(start.pixel(TwoClocksWindow::trackLeft, groundRow), paletteColour(Palette::darkGrey));
    }

    // A step that moves no pixel paints nothing; one that does paints once,
    // however many steps came before the paint.
    void paintsOnlyWhatChanged() {
        TwoClocksWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.follow(0.6, 1000 * std::pow(1.5, 6));  // 1/11390.6 of L/c a step
        QVERIFY(QTest::qWaitFor([&] { return window.paints() > 0; }, 5000));
        QCoreApplication::processEvents();
        const long before = window.paints();
        window.step();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(window.paints(), before);
        for (int i = 0; i < 200; ++i) window.step();  // the pulse at rest a pixel up
        QVERIFY2(QTest::qWaitFor([&] { return window.paints() > before; }, 5000), "waited for a paint");
        QCoreApplication::processEvents();
        QCOMPARE(window.paints(), before + 1);

        // Hidden, its steps change nothing; shown again, it starts at zero.
        window.hide();
        for (int i = 0; i < 1000; ++i) window.step();
        window.show();
        QCOMPARE(window.time(), 0.0);
    }

    // Each tick is counted as the time under its clock shows it: at every
    // step over three ticks at rest and two moving, a clock's ticks are its
    // time shown halved and cut, and each comes one at a time; "t = 2.0"
    // comes with the first tick at rest, "t' = t/γ = 2.0" with the first
    // moving one.
    void ticksComeWithTheTimeShown() {
        TwoClocksWindow window;
        window.show();
        window.follow(12 * 0.05, 1000);
        // The last words of a text's second and third lines: the ticks and the time.
        const auto shown = [](const QLabel* label) {
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            return std::pair{lines.at(1).section(QLatin1Char(' '), -1).toLong(),
                             QLocale().toDouble(lines.at(2).section(QLatin1Char(' '), -1))};
        };
        long counted[2] = {0, 0};
        for (int step = 1; step <= 6000; ++step) {
            window.step();
            const QLabel* labels[2] = {window.restText, window.movingText};
            for (int i = 0; i < 2; ++i) {
                const auto [ticks, time] = shown(labels[i]);
                if (ticks != long(std::floor(time / 2 + 1e-9)) || ticks < counted[i] || ticks > counted[i] + 1)
                    QFAIL(qPrintable(
                        QStringLiteral("step %1, after %2 ticks: %3").arg(step).arg(counted[i]).arg(labels[i]->text())));
                counted[i] = ticks;
            }
            if (step == 1960) QCOMPARE(window.restText->text(), QStringLiteral("In rust\ntikken: 1\nt = 2.0"));
            if (step == 2440) QVERIFY(window.movingText->text().endsWith(QStringLiteral("tikken: 1\nt' = t/γ = 2.0")));
        }
        QCOMPARE(counted[0], 3L);
        QCOMPARE(counted[1], 2L);
    }

    // From the main window: F3 opens it; its v/c and play speed are the
    // scene's at every step, a change of v/c starts both clocks again, and at
    // v/c 0.6 six cycles of the scene make five ticks at rest and four moving.
    void followsTheMainScene() {
        auto form = openForm(false);
        QVERIFY(form);
        QVERIFY(!form->clocks->window());
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F3);
        TwoClocksWindow* window = form->clocks->window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        long steps = 0;
        connect(form.get(), &Form2::stepDrawn, this, [&] { ++steps; });
        form->HScroll1->setValue(12);
        QCOMPARE(window->beta(), form->beta);
        form->runCycle();
        const long first = steps;
        QCOMPARE(window->time(), double(first) / 1000);

        form->HScroll2->setValue(1);  // 1500 steps to a half tick
        form->runCycle();
        QVERIFY(std::abs(window->time() - (double(first) / 1000 + double(steps - first) / 1500)) < 1e-12);

        form->HScroll1->setValue(-3);  // a new v/c: both start again
        QCOMPARE(window->time(), 0.0);
        QCOMPARE(window->reading().rest.ticks, 0L);
        form->HScroll1->setValue(12);
        form->HScroll2->setValue(0);
        for (int cycle = 0; cycle < 6; ++cycle) form->runCycle();
        QCOMPARE(window->reading().rest.ticks, 5L);
        QCOMPARE(window->reading().moving.ticks, 4L);
        // t = 11.994: the sixth tick at rest not yet made, but the time shown
        // reaches it, and the window counts it with that time.
        QCOMPARE(window->time(), 11.994);
        QVERIFY(window->restText->text().endsWith(QStringLiteral("tikken: 6\nt = 12.0")));
        QVERIFY(window->movingText->text().endsWith(QStringLiteral("tikken: 4\nt' = t/γ = 9.6")));

        // The picture's menu names it.
        QCOMPARE(form->clocks->openAction->text(), QStringLiteral("Twee lichtklokken"));
        QVERIFY(form->surface->actions().contains(form->clocks->openAction));

        // The program's end closes it.
        form->Command1_Click();
        QVERIFY(!window->isVisible());
    }

    // The main picture's pause holds the clocks: paused at step 500, twenty
    // refreshes leave their time as it was; its one step (N) moves them one
    // step on, and the main window's keys reach the main picture from theirs.
    void pausesWithTheMainPicture() {
        auto form = openForm(false);
        QVERIFY(form);
        form->clocks->open();
        TwoClocksWindow* window = form->clocks->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->actions().contains(form->pictures->pauseAction));
        QVERIFY(window->actions().contains(form->pictures->stepAction));
        QTimer refresh;
        refresh.setInterval(16);
        int ticks = 0;
        bool pausedOnce = false;
        double held = -1, stepped = -1;
        connect(&refresh, &QTimer::timeout, this, [&] {
            ++ticks;
            if (ticks == 20) {
                held = window->time();
                form->pictures->stepAction->trigger();
                return;
            }
            // Until the main picture has drawn its step, or long past when it should have.
            if (ticks < 20 || (form->stepsDrawn == 500 && ticks < 2000)) return;
            stepped = window->time();
            refresh.stop();
            form->setPaused(false);
        });
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 500 || pausedOnce) return;
            pausedOnce = true;
            form->setPaused(true);
            refresh.start();
        });
        form->Timer1_Timer();
        QVERIFY2(ticks < 2000, "no step drawn within 2000 refreshes of N");
        QCOMPARE(held, 0.5);
        QCOMPARE(stepped, 0.501);
        QCOMPARE(window->time(), double(form->stepsDrawn) / 1000);
    }

    // In each language, from its catalogue, numbers and all: Dutch and
    // English in the system's format (C for the test), German and French in theirs.
    void inEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("moving");
        QTest::addColumn<QString>("legend");  // its first and its last part
        QTest::newRow("en") << "en" << "Two light clocks" << "At rest\nticks: 5\nt = 10.5"
                            << "Moving, v/c = 0.6\nticks: 4\nt' = t/γ = 8.4" << "white: the clock at rest|γ = 1.250";
        QTest::newRow("de") << "de" << "Zwei Lichtuhren" << "In Ruhe\nTicks: 5\nt = 10,5"
                            << "Bewegt, v/c = 0,6\nTicks: 4\nt' = t/γ = 8,4" << "weiß: die ruhende Uhr|γ = 1,250";
        QTest::newRow("fr") << "fr" << "Deux horloges de lumière" << "Au repos\nbattements\u00A0: 5\nt = 10,5"
                            << "En mouvement, v/c = 0,6\nbattements\u00A0: 4\nt' = t/γ = 8,4" << "blanc\u00A0: l'horloge au repos|γ = 1,250";
    }
    void inEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, rest);
        QFETCH(QString, moving);
        QFETCH(QString, legend);
        const Translations translations({language});
        QCOMPARE(translations.language(), language);
        TwoClocksWindow window;
        window.show();
        window.follow(0.6, 1000);
        for (int i = 0; i < 10500; ++i) window.step();
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.restText->text(), rest);
        QCOMPARE(window.movingText->text(), moving);
        QVERIFY2(window.legend->text().startsWith(legend.section(u'|', 0, 0)), qPrintable(window.legend->text()));
        QVERIFY2(window.legend->text().endsWith(legend.section(u'|', 1)), qPrintable(window.legend->text()));
    }
};

QTEST_MAIN(TwoClocksWindowTest)
#include "two_clocks_window_test.moc"
