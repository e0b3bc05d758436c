// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The pause: P holds the picture still, N steps once, P goes on from there;
// a setting changed while paused draws its static scene and waits at the
// cycle's start. What runs during the hold comes from a timer of the test's,
// one tick a refresh.
#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "scene/form_fig.h"
#include "scene/picture_export.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// Calls `tick` once a refresh while the form holds, until it returns false;
// at most `limit` ticks, then the pause is let go so that the cycle can end.
class Refreshes : public QObject {
public:
    Refreshes(Form2& form, int limit, std::function<bool(int)> tick) : form_(form), limit_(limit), tick_(std::move(tick)) {
        timer_.setInterval(16);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!tick_(count_++) || count_ >= limit_) {
                timer_.stop();
                if (count_ >= limit_) exhausted = true;
                form_.setPaused(false);
            }
        });
    }
    void start() { timer_.start(); }
    int count() const { return count_; }
    bool exhausted = false;

private:
    Form2& form_;
    int limit_;
    std::function<bool(int)> tick_;
    int count_ = 0;
    QTimer timer_;
};

// How often the calling thread has gone to sleep, as the kernel counts it.
long voluntarySwitches() {
    QFile status(QStringLiteral("/proc/thread-self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toLong();
    return -1;
}

// A warm cycle, then the pictures of the next at `steps`: every cycle after
// the first draws the same pictures.
std::map<long, QImage> picturesOfACycle(Form2& form, std::initializer_list<long> steps) {
    form.Timer1_Timer();
    return picturesAtSteps(form, steps);
}

}  // namespace

class PauseTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;
    QAction* pause() { return form->pictures->pauseAction; }
    QAction* step() { return form->pictures->stepAction; }

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        form = openForm(true);
        QVERIFY(form);
        form->HScroll1->setValue(12);
    }
    void cleanup() { form.reset(); }

    // Held at step 500 for 100 refreshes: not a pixel changes, no step is
    // drawn, while a PNG is saved and the figures window opens; let go, the
    // cycle ends as an unpaused one does.
    void pausedPictureHoldsStillOverAHundredRefreshes() {
        const long last = picturesOfACycle(*form, {}).empty() ? form->stepsDrawn : 0;
        const QImage unpausedEnd = form->surface->image();
        QCOMPARE(pause()->text(), QStringLiteral("Pauzeren"));
        QVERIFY(!step()->isEnabled());
        QImage held;
        double heldTime = 0;
        int changed = 0;
        // Held, the PNG and the figures window still work.
        QTemporaryDir dir;
        QImage saved, shown;
        FormFig* figures = nullptr;
        Refreshes refreshes(*form, 100, [&](int n) {
            form->surface->repaint();
            if (form->surface->image() != held || form->stepsDrawn != 500 || form->time != heldTime) ++changed;
            if (n == 40) {
                const QString path = dir.filePath("held.png");
                form->pictures->chooseFile = [path](const QString&, const QString&, const QString&) { return path; };
                form->pictures->saveAction->trigger();
                saved = QImage(path).convertToFormat(QImage::Format_RGB32);
                shown = form->grab(QRect(0, 0, form->Picture1->x(), form->height())).toImage().convertToFormat(
                    QImage::Format_RGB32);
                shown.setDevicePixelRatio(1);
            }
            if (n == 60) {
                form->pictures->figuresAction->trigger();
                figures = form->figuresWindow.data();
            }
            return true;
        });
        QSignalSpy pausedChanges(form.get(), &Form2::pausedChanged);
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 500) return;
            pause()->trigger();
            QCOMPARE(pause()->text(), QStringLiteral("Hervatten"));
            QVERIFY(step()->isEnabled());
            held = form->surface->image();
            heldTime = form->time;
            refreshes.start();
        });
        form->Timer1_Timer();
        QCOMPARE(refreshes.count(), 100);
        QCOMPARE(changed, 0);
        QCOMPARE(pausedChanges.size(), 2);  // held, let go
        QCOMPARE(form->stepsDrawn, last);
        QCOMPARE(pause()->text(), QStringLiteral("Pauzeren"));
        QVERIFY(form->surface->image() == unpausedEnd);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved, shown);
        QVERIFY(figures && figures->isVisible());
        QCOMPARE(figures->gamma->text(), QStringLiteral("γ = 1/√(1 − (v/c)²) = 1.250"));
    }

    // Held, the process sleeps until an event comes: over 100 refreshes of
    // the test's timer the main thread goes to sleep about once a refresh,
    // where a poll every millisecond would be 16 times.
    void heldProcessSleepsUntilAnEvent() {
        long sleepsBefore = -1, sleeps = -1;
        Refreshes refreshes(*form, 100, [&](int n) {
            if (n == 0) sleepsBefore = voluntarySwitches();
            if (n == 99) sleeps = voluntarySwitches() - sleepsBefore;
            return true;
        });
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 500) return;
            form->setPaused(true);
            refreshes.start();
        });
        form->Timer1_Timer();
        QCOMPARE(refreshes.count(), 100);
        QVERIFY2(sleepsBefore >= 0 && sleeps >= 0 && sleeps <= 2 * 99 + 10,
                 qPrintable(QStringLiteral("%1 sleeps in 99 refreshes").arg(sleeps)));
    }

    // N while paused: the picture of the next step of an unpaused cycle,
    // exactly, and then it holds again.
    void aStepWhilePausedIsOneStep() {
        const auto unpaused = picturesOfACycle(*form, {500, 501, 502});
        bool stepped = false;
        long after = 0;
        Refreshes refreshes(*form, 2000, [&](int) {
            if (!stepped) {
                if (form->surface->image() != unpaused.at(500)) {
                    QTest::qFail("the held picture is not step 500's", __FILE__, __LINE__);
                    return false;
                }
                step()->trigger();
                stepped = true;
                return true;
            }
            if (form->stepsDrawn == 500) return true;  // the step is still to come
            after = form->stepsDrawn;
            return false;
        });
        QImage stepPicture;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn == 500) {
                form->setPaused(true);
                refreshes.start();
            }
            if (form->stepsDrawn == 501 && form->paused()) stepPicture = form->surface->image();
        });
        form->Timer1_Timer();
        QVERIFY(!refreshes.exhausted);
        QCOMPARE(after, 501L);
        QVERIFY(stepPicture == unpaused.at(501));
        QVERIFY(stepPicture != unpaused.at(500) && stepPicture != unpaused.at(502));
    }

    // A new v/c while paused: the cycle stops, the next one draws its static
    // scene and waits before its first step; N draws that step.
    void aSettingChangedWhilePausedWaitsAtTheCycleStart() {
        form->Timer1_Timer();
        const long cycles = form->cyclesStarted;
        long stepsAtStart = -1;
        QImage atStart;
        Refreshes refreshes(*form, 2000, [&](int n) {
            if (n == 0) {
                form->HScroll1->setValue(16);
                return true;
            }
            if (form->cyclesStarted == cycles + 1) return true;  // the old cycle still ends
            if (stepsAtStart < 0) {
                stepsAtStart = form->stepsDrawn;
                atStart = form->surface->image();
                step()->trigger();
                return true;
            }
            return form->stepsDrawn == 0;
        });
        const auto pauseAt300 = connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->cyclesStarted == cycles + 1 && form->stepsDrawn == 300) {
                form->setPaused(true);
                refreshes.start();
            }
        });
        form->Timer1_Timer();  // cut short by the new setting
        disconnect(pauseAt300);
        QVERIFY(form->paused());
        QVERIFY(form->redrawPending);
        form->Timer1_Timer();  // the new setting's cycle, held at its start
        QVERIFY(!refreshes.exhausted);
        QCOMPARE(stepsAtStart, 0L);
        QCOMPARE(form->beta, 0.8);
        // The static scene of v/c 0.8: the cut curve's magenta is drawn, no dot yet.
        bool magenta = false, yellow = false;
        for (int y = 0; y < atStart.height(); ++y)
            for (int x = 0; x < atStart.width(); ++x) {
                magenta |= atStart.pixel(x, y) == zeltrav4::test::magenta;
                yellow |= atStart.pixel(x, y) == zeltrav4::test::brightYellow;
            }
        QVERIFY(magenta);
        QVERIFY(!yellow);
        QVERIFY(form->stepsDrawn > 1);  // let go after the step: the cycle ran on
    }
};

QTEST_MAIN(PauseTest)
#include "pause_test.moc"
