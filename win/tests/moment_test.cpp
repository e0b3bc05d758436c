// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// A step sought while paused is the picture the running cycle shows at that
// step, back or forth, traces and all; resumed, the cycle goes on from there
// as if it had run there; a start at a moment holds the first cycle there.
#include <QSignalSpy>
#include <QScrollBar>
#include <QCheckBox>
#include <QRadioButton>
#include <functional>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "geometry/cycle_time.h"
#include "scene/form_fig.h"
#include "scene/moment_bar.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// Runs `actions` one after another from the event loop while the form
// holds, then lets the pause go; a watchdog lets it go after 60 s, as a
// failure, should the hold never run them.
class WhileHeld : public QObject {
public:
    WhileHeld(Form2& form, std::vector<std::function<void()>> actions) : form_(form), actions_(std::move(actions)) {
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            timedOut = true;
            form_.setPaused(false);
        });
    }
    void start() {
        watchdog_.start(60000);
        QTimer::singleShot(0, this, [this] { next(); });
    }
    bool done = false, timedOut = false;

private:
    void next() {
        if (at_ < actions_.size()) {
            actions_[at_++]();
            QTimer::singleShot(0, this, [this] { next(); });
            return;
        }
        watchdog_.stop();
        done = true;
        form_.setPaused(false);
    }
    Form2& form_;
    std::vector<std::function<void()>> actions_;
    std::size_t at_ = 0;
    QTimer watchdog_;
};

}  // namespace

class MomentTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        form = openForm(true);
        QVERIFY(form);
        form->HScroll1->setValue(12);
        form->Timer1_Timer();  // a warm cycle
    }
    void cleanup() { form.reset(); }

    void seekingBackAndForthShowsTheRunningPictures_data() {
        QTest::addColumn<bool>("tracing");
        QTest::addColumn<bool>("fromMoving");
        QTest::addColumn<bool>("space");
        QTest::newRow("space-time, rest frame") << false << false << false;
        QTest::newRow("traced, seen from the moving frame") << true << true << false;
        QTest::newRow("traced, space") << true << false << true;
    }
    // Held at step 1500 of a cycle, steps 400, 1000, 1500 and 0 sought, then
    // 1000 again and let go: each the picture the cycle had drawn there, and
    // the cycle's rest as it runs on the pictures it would have drawn.
    void seekingBackAndForthShowsTheRunningPictures() {
        QFETCH(bool, tracing);
        QFETCH(bool, fromMoving);
        QFETCH(bool, space);
        if (tracing) form->Check4->click();
        if (fromMoving) form->Option2->click();
        if (space) form->Option4->click();
        form->Timer1_Timer();  // the cut-short cycle of the clicks
        form->Timer1_Timer();  // a whole one

        std::map<long, QImage> drawn, shown;
        std::map<long, double> times;
        QImage headShown;
        long resumedFrom = -1;
        WhileHeld held(*form, {
            [&] { form->seekStep(400); shown[400] = form->surface->image(); times[400] = form->time; },
            [&] { form->seekStep(1000); shown[1000] = form->surface->image(); times[1000] = form->time; },
            [&] { form->seekStep(1500); shown[1500] = form->surface->image(); },
            [&] { form->seekStep(0); headShown = form->surface->image(); },
            [&] { form->seekStep(1000); resumedFrom = form->stepsDrawn; },
        });
        std::vector<long> stepsAfter;
        QImage afterResume1200;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            const long k = form->stepsDrawn;
            if (!form->paused() && resumedFrom >= 0) {
                stepsAfter.push_back(k);
                if (k == 1200) afterResume1200 = form->surface->image();
                return;
            }
            if (k == 400 || k == 1000 || k == 1200) {
                drawn[k] = form->surface->image();
                times[-k] = form->time;
            }
            if (k == 1500) {
                drawn[1500] = form->surface->image();
                form->setPaused(true);
                held.start();
            }
        });
        form->Timer1_Timer();
        QVERIFY(!held.timedOut);
        QVERIFY(held.done);
        for (const long k : {400L, 1000L, 1500L}) {
            QVERIFY2(shown[k] == drawn[k], qPrintable(QStringLiteral("step %1").arg(k)));
            if (k != 1500) QCOMPARE(times[k], times[-k]);
        }
        // The head: the static scene and the cut curve, no dot yet.
        QVERIFY(headShown != drawn[400]);
        QCOMPARE(resumedFrom, 1000L);
        // Let go at 1000: the next step is 1001, the rest of the cycle as before.
        QVERIFY(!stepsAfter.empty());
        QCOMPARE(stepsAfter.front(), 1001L);
        QCOMPARE(stepsAfter.back(), long(form->cycleStepTimes().size()));
        QCOMPARE(long(stepsAfter.size()), stepsAfter.back() - 1000);
        QVERIFY(afterResume1200 == drawn[1200]);
    }

    // Forward past the steps drawn so far: held at 300, step 1800 sought is
    // the picture of a cycle that ran to 1800.
    void seekingAheadDrawsTheStepsToCome() {
        const QImage ran = pictureAtStep(*form, 1800);
        QImage shown;
        long times = 0;
        WhileHeld held(*form, {[&] {
            times = long(form->cycleStepTimes().size());
            form->seekStep(1800);
            shown = form->surface->image();
        }});
        QSignalSpy shownSteps(form.get(), &Form2::stepShown);
        const auto pauseAt300 = connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 300) return;
            form->setPaused(true);
            held.start();
        });
        form->Timer1_Timer();
        disconnect(pauseAt300);
        QVERIFY(held.done);
        QCOMPARE(times, 1999L);
        QCOMPARE(shownSteps.size(), 1);
        QVERIFY(shown == ran);
    }

    // Not paused, a seek does nothing.
    void runningCyclesIgnoreSeeks() {
        const long last = form->stepsDrawn;
        const QImage end = form->surface->image();
        form->seekStep(10);
        QCOMPARE(form->stepsDrawn, last);
        QVERIFY(form->surface->image() == end);
    }

    // Started paused at t = 0: the first cycle holds at the step nearest
    // t = 0, the picture of a cycle run there; seen from the moving frame at
    // t' = 0.5, at its step.
    void aStartAtAMomentHoldsThere_data() {
        QTest::addColumn<bool>("fromMoving");
        QTest::addColumn<double>("moment");
        QTest::newRow("t = 0") << false << 0.0;
        QTest::newRow("t' = 0.5") << true << 0.5;
    }
    void aStartAtAMomentHoldsThere() {
        QFETCH(bool, fromMoving);
        QFETCH(double, moment);
        const auto open = [&] {
            auto f = openForm(true);
            if (!f) return f;
            f->HScroll1->setValue(12);
            if (fromMoving) f->Option2->click();
            return f;
        };
        const auto ran = open();
        QVERIFY(ran);
        const double G = ran->gamma * ran->unitLength;
        const std::vector<double> times = stepTimesAfter(-G, G, ran->slowLite);
        const long step = stepNearest(times, loopTime(moment, ran->gamma, ran->unitLength, fromMoving));
        QCOMPARE(step, fromMoving ? 1500L : 1000L);
        const QImage atStep = pictureAtStep(*ran, step);

        const auto started = open();
        QVERIFY(started);
        started->startPausedAt(moment);
        QImage held;
        long heldAt = -1;
        WhileHeld look(*started, {[&] {
            held = started->surface->image();
            heldAt = started->stepsDrawn;
        }});
        QSignalSpy drawnSteps(started.get(), &Form2::stepDrawn);
        connect(started.get(), &Form2::stepShown, started.get(), [&] {
            if (heldAt < 0) look.start();
        });
        started->Timer1_Timer();
        QVERIFY(look.done);
        QCOMPARE(heldAt, step);
        QVERIFY(held == atStep);
        QCOMPARE(drawnSteps.size(), qsizetype(times.size() - std::size_t(step)));  // then on from there
    }
};

// The figures window's moment: its time and marks, and what its slider
// and marks show.
class MomentBarTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;
    MomentBar* bar = nullptr;

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        form = openForm(true);
        QVERIFY(form);
        form->HScroll1->setValue(12);
        form->Timer1_Timer();
        form->showFigures();
        QVERIFY(form->figuresWindow);
        bar = form->figuresWindow->moment;
    }
    void cleanup() {
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Running, the time changes at most every 250 ms; paused, it is the
    // step's, with the step; the marks carry the textbook's times.
    void theTimeOfThePicture() {
        form->stepPeriod = std::chrono::microseconds(2000);  // a cycle of 4 s
        QElapsedTimer clock;
        clock.start();
        QString seen = bar->readout->text();  // as the last cycle's end left it
        std::vector<qint64> changes;
        QString held;
        WhileHeld look(*form, {[&] { held = bar->readout->text(); }});
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->paused()) return;
            if (bar->readout->text() != seen) {
                seen = bar->readout->text();
                if (!look.done) changes.push_back(clock.elapsed());  // running up to the pause
            }
            if (form->stepsDrawn == 1000) form->setPaused(true);
        });
        connect(form.get(), &Form2::pausedChanged, form.get(), [&](bool paused) {
            if (paused) look.start();
        });
        form->Timer1_Timer();
        QVERIFY(look.done);
        QCOMPARE(held, QStringLiteral("Moment in beeld: t = 0,000, stap 1000 van 1999"));
        QVERIFY(changes.size() >= 2);
        for (std::size_t k = 1; k < changes.size(); ++k)
            QVERIFY2(changes[k] - changes[k - 1] >= MomentBar::followMilliseconds,
                     qPrintable(QStringLiteral("%1 ms apart").arg(changes[k] - changes[k - 1])));
        QVERIFY(bar->readout->text().startsWith(QStringLiteral("Moment in beeld: t = ")));
        const QStringList marks = {QStringLiteral("Uitzenden\nt = -1,25"), QStringLiteral("Tijd nul\nt = 0,00"),
                                   QStringLiteral("Eerste weerkaatsing\nt = -0,75"),
                                   QStringLiteral("Laatste weerkaatsing\nt = +0,75"),
                                   QStringLiteral("Terug in het midden\nt = +1,25")};
        for (int m = 0; m < MomentBar::markCount; ++m) QCOMPARE(bar->marks[std::size_t(m)]->text(), marks[m]);
        form->stepPeriod = std::chrono::microseconds(0);
        form->Option2->click();
        form->Timer1_Timer();
        QCOMPARE(bar->marks[MomentBar::firstReflection]->text(), QStringLiteral("Eerste weerkaatsing\nt' = 0,00"));
        QCOMPARE(bar->marks[MomentBar::back]->text(), QStringLiteral("Terug in het midden\nt' = +1,00"));
    }

    void marksAndSliderShowTheirSteps_data() {
        QTest::addColumn<bool>("fromMoving");
        QTest::addColumn<int>("mark");
        QTest::addColumn<long>("step");
        QTest::newRow("emission") << false << int(MomentBar::emission) << 1L;
        QTest::newRow("first reflection") << false << int(MomentBar::firstReflection) << 400L;
        QTest::newRow("last reflection") << false << int(MomentBar::lastReflection) << 1600L;
        QTest::newRow("back") << false << int(MomentBar::back) << 1999L;
        QTest::newRow("moving: first reflection") << true << int(MomentBar::firstReflection) << 1000L;
        QTest::newRow("moving: last reflection") << true << int(MomentBar::lastReflection) << 1000L;
        QTest::newRow("slider") << false << -1 << 700L;
    }
    // A mark clicked or the slider moved while the cycle runs: paused at
    // the mark's step, the picture of a cycle run there; let go, on from there.
    void marksAndSliderShowTheirSteps() {
        QFETCH(bool, fromMoving);
        QFETCH(int, mark);
        QFETCH(long, step);
        if (fromMoving) {
            form->Option2->click();
            form->Timer1_Timer();
        }
        const QImage ran = pictureAtStep(*form, step);
        QImage shown;
        long shownStep = -1;
        WhileHeld look(*form, {[&] {
            shown = form->surface->image();
            shownStep = form->stepsDrawn;
        }});
        bool asked = false;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (asked || form->stepsDrawn != 1200) return;
            asked = true;
            if (mark < 0) {
                bar->slider->setValue(int(step));
            } else {
                bar->marks[std::size_t(mark)]->click();
            }
            QVERIFY(form->paused());
            look.start();
        });
        form->Timer1_Timer();
        QVERIFY(look.done);
        QCOMPARE(shownStep, step);
        QVERIFY(shown == ran);
        QCOMPARE(bar->slider->value(), int(form->stepsDrawn));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MomentTest moment;
    MomentBarTest bar;
    return QTest::qExec(&moment, argc, argv) | QTest::qExec(&bar, argc, argv);
}
#include "moment_test.moc"
