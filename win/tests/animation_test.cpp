// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The scene and the animation on a grabbed surface, cycle by cycle and step
// by step, with the step period at zero.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <optional>

#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

class AnimationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        form = openForm(true);
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void stepsPerCycle_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("slowness");
        QTest::addColumn<long>("steps");
        QTest::newRow("start settings") << 0 << 0 << 2000L;
        QTest::newRow("v/c 0.6") << 12 << 0 << 1999L;
        QTest::newRow("v/c -0.9") << -18 << 0 << 1999L;
        QTest::newRow("fastest play") << 0 << -6 << 175L;
        QTest::newRow("slowest play") << 0 << 6 << 22781L;
    }
    void stepsPerCycle() {
        QFETCH(int, speed);
        QFETCH(int, slowness);
        QFETCH(long, steps);
        form->HScroll1->setValue(speed);
        form->HScroll2->setValue(slowness);
        std::optional<double> first;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (!first) first = form->time;
        });
        form->Timer1_Timer();
        QCOMPARE(form->stepsDrawn, steps);
        QVERIFY(*first > -form->gammaLength);  // the emission instant itself is never drawn
        QCOMPARE(*first, -form->gammaLength + form->gammaLength / form->slowLite);
        QVERIFY(form->time > form->gammaLength);
    }

    // The static figures as the first step leaves them, for several settings.
    void staticScene_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("spaceView");
        QTest::addColumn<bool>("moving");
        QTest::newRow("v/c 0") << 0 << false << false;
        QTest::newRow("v/c 0.6") << 12 << false << false;
        QTest::newRow("v/c 0.6 moving frame") << 12 << false << true;
        QTest::newRow("v/c -0.9") << -18 << false << false;
        QTest::newRow("v/c 0.9") << 18 << false << true;
        QTest::newRow("v/c 0.6 space view") << 12 << true << false;
    }
    void staticScene() {
        QFETCH(int, speed);
        QFETCH(bool, spaceView);
        QFETCH(bool, moving);
        form->HScroll1->setValue(speed);
        if (spaceView) form->Option4->setChecked(true);
        if (moving) form->Option2->setChecked(true);
        Picture p(*form);
        p.image = pictureAtStep(*form, 1);
        const double L = form->unitLength, g = form->gamma, b = form->beta, T = form->gammaLength,
                     B = form->gammaBetaLength, yU = form->yU, yV = form->yV;
        QCOMPARE(T, g * L);
        QCOMPARE(B, b * T);
        QCOMPARE(p.at(150, 0), lightGrey);   // the x axis to 2A
        QCOMPARE(p.at(-199, 0), lightGrey);
        QCOMPARE(p.at(205, 0), black);
        // the x axis's unit tick, white, or cyan where the x' axis crosses it
        const QRgb tick = p.at(L, 0.049 * L);
        QVERIFY2(tick == brightWhite || tick == cyan, qPrintable(QStringLiteral("x axis tick at L is %1").arg(tick, 8, 16)));
        QVERIFY(p.shareAlong(-L * yU, -L * yV, 0, 0, lightGrey) >= 0.7);   // the y axis, grey half
        QVERIFY(p.shareAlong(0, 0, L * yU, L * yV, brightWhite) >= 0.7);    // and white half
        if (!spaceView) {
            QCOMPARE(p.at(0, 99), lightGrey);  // the t axis to A, beyond the t' path
            QCOMPARE(p.at(0.049 * L, L), brightWhite);
            for (const double x0 : {-L / g, L / g}) {  // paths of the clock's ends, leaning with v/c
                QVERIFY(p.shareAlong(x0 - B, -T, x0 + B, T, cyan) >= 0.7);
                if (b != 0) QVERIFY(p.shareAlong(x0 + B, -T, x0 - B, T, cyan) <= 0.4);
            }
            QVERIFY(p.shareAlong(-T, -B, T, B, cyan) >= 0.7);  // the x' axis
            QVERIFY(p.shareAlong(-B, -T, B, T, cyan) >= 0.7);  // the centre's path, the t' axis
            QVERIFY(form->t_as->isVisible());
            QCOMPARE(form->x_mov_as->pos(), form->surface->toWidget(1.15 * T, B - 0.01 * L));
        } else {
            QCOMPARE(p.at(0, 99), black);
            QCOMPARE(p.at(0.049 * L, L), black);
            QVERIFY(p.shareAlong(-T, -B, T, B, cyan) <= 0.2);
            QVERIFY(!form->t_as->isVisible());
            QVERIFY(!form->t_mov_as->isVisible());
            QCOMPARE(form->x_mov_as->pos(), form->surface->toWidget(1.15 * T, -0.01 * L));
        }
        QCOMPARE(form->x_as->pos(), form->surface->toWidget(1.8 * L, -0.01 * L));
        QCOMPARE(form->y_as->pos(), form->surface->toWidget(2 * yU * L, 2 * yV * L));

        // The cut curve, its 37 corners overdrawn in black by the first step,
        // and the cut plane with its one bright side through +Q.
        const double Pu = g * L, Pv = spaceView ? 0 : b * g * L, Qu = yU * L, Qv = yV * L;
        for (std::size_t i = 1; i <= 36; ++i) {
            const double u0 = form->ringX[i - 1] + yU * form->ringY[i - 1];
            const double v0 = (spaceView ? 0 : form->ringT[i - 1]) + yV * form->ringY[i - 1];
            const double u1 = form->ringX[i] + yU * form->ringY[i], v1 = (spaceView ? 0 : form->ringT[i]) + yV * form->ringY[i];
            // near +-Q the bright side of the cut plane is drawn over the curve
            QVERIFY2(p.near((u0 + u1) / 2, (v0 + v1) / 2, magenta) || p.near((u0 + u1) / 2, (v0 + v1) / 2, brightMagenta),
                     qPrintable(QString::number(i)));
        }
        QVERIFY(p.shareAlong(-Pu + Qu, -Pv + Qv, Pu + Qu, Pv + Qv, brightMagenta) >= 0.7);
        QVERIFY(p.shareAlong(-Pu - Qu, -Pv - Qv, Pu - Qu, Pv - Qv, magenta) >= 0.7);
        QVERIFY(p.shareAlong(Pu - Qu, Pv - Qv, Pu + Qu, Pv + Qv, magenta) >= 0.7);
    }

    void firstStepOverdrawsTheCornersAndPutsAllDotsAtTheEmission() {
        form->HScroll1->setValue(12);
        QImage first;
        std::vector<double> u, v;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn == 1) {
                first = form->surface->image();
                u = form->rayU;
                v = form->rayV;
            }
        });
        form->Timer1_Timer();
        Picture p(*form);
        p.image = first;
        const double T = form->gammaLength, B = form->gammaBetaLength, k = 1 / form->slowLite;
        int blackCorners = 0;
        for (std::size_t i = 0; i <= 36; ++i) {
            const double cu = form->ringX[i] + form->yU * form->ringY[i], cv = form->ringT[i] + form->yV * form->ringY[i];
            blackCorners += p.at(cu, cv) == black;  // those on the centre's path are drawn over again
            // one step after the emission every dot is a hair away from (-B, 0, -T)
            QVERIFY(std::abs(u[i] + B) < 2 * T * k + 1e-9);
            QVERIFY(std::abs(v[i] + T) < 2 * T * k + 1e-9);
        }
        QVERIFY(blackCorners >= 34);
    }

    void restFrameDotsLieOnTheLightCones() {
        form->HScroll1->setValue(12);
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn % 250 != 0) return;
            const double t = form->time, T = form->gammaLength, B = form->gammaBetaLength;
            QImage image = form->surface->image();
            int yellow = 0;
            for (std::size_t i = 0; i <= 36; ++i) {
                const double y = (form->rayV[i] - t) / form->yV, x = form->rayU[i] - y * form->yU;
                const double distance = form->ringT[i] > t ? std::hypot(x + B, y) - (t + T) : std::hypot(x - B, y) - (T - t);
                QVERIFY2(std::abs(distance) < 1e-9, qPrintable(QString("step %1 ray %2").arg(form->stepsDrawn).arg(i)));
                const QPoint px = form->surface->toPixel(form->rayU[i], form->rayV[i]);
                yellow += image.rect().contains(px) && image.pixel(px) == brightYellow;
            }
            QVERIFY(yellow >= 30 || form->stepsDrawn > 1900);
            QCOMPARE(image.pixel(form->surface->toPixel(form->centreU, form->centreV)), brightWhite);
            QCOMPARE(form->centreU, form->beta * t);
            QCOMPARE(form->centreV, t);
        });
        form->Timer1_Timer();
        QCOMPARE(form->stepsDrawn, 1999L);
    }

    void movingFrameDotsShareTheirFraction() {
        form->HScroll1->setValue(12);
        form->Option2->setChecked(true);
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn % 333 != 0) return;
            const double t = form->time, T = form->gammaLength, B = form->gammaBetaLength;
            for (std::size_t i = 0; i <= 36; ++i) {
                const double ringU = form->ringX[i] + form->yU * form->ringY[i];
                const double ringV = form->ringT[i] + form->yV * form->ringY[i];
                double fromU = -B, fromV = -T, toU = ringU, toV = ringV, s = (t + T) / T;
                if (t >= 0) fromU = ringU, fromV = ringV, toU = B, toV = T, s = t / T;
                QVERIFY(std::abs(form->rayU[i] - (fromU + s * (toU - fromU))) < 1e-9);
                QVERIFY(std::abs(form->rayV[i] - (fromV + s * (toV - fromV))) < 1e-9);
            }
        });
        form->Timer1_Timer();
    }

    void traceColoursOverFiveCycles() {
        form->Check4->setChecked(true);
        QVERIFY(form->tracing);
        const QRgb expected[] = {grey, red, green, black, grey};
        for (const QRgb colour : expected) {
            form->Timer1_Timer();
            QCOMPARE(form->traceColour, colour);
            // The trail of ray 0 at beta 0: along +x at v = t, drawn in the cycle's colour.
            Picture p(*form);
            if (colour != black) QVERIFY(p.shareAlong(10, -85, 80, -15, colour) >= 0.7);
        }
        form->Check4->setChecked(false);
        form->Timer1_Timer();
        QCOMPARE(form->traceColour, black);
        QCOMPARE(form->cycleCount, 1);  // kept while tracing is off
    }

    void changeInsideTheYieldStopsTheCycleWithAClear() {
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn == 100) QTimer::singleShot(0, form.get(), [&] { form->HScroll4->setValue(100); });
        });
        form->Timer1_Timer();
        QCOMPARE(form->stepsDrawn, 100L);
        QVERIFY(form->redrawPending);
        QVERIFY(Picture(*form).allBackground());
        QCOMPARE(form->yMod, 1.0);
    }

    void changeBetweenCyclesDrawsOverTheOldPicture() {
        form->Timer1_Timer();  // undisturbed: the picture stands
        const double oldU = 0.5 * 95 * form->yU, oldV = 0.5 * 95 * form->yV;
        QVERIFY(Picture(*form).near(oldU, oldV, brightWhite));
        form->HScroll3->setValue(200);  // turns the y axis
        QVERIFY(form->redrawPending);
        Picture p(*form);
        p.image = pictureAtStep(*form, 1);
        QVERIFY(p.near(oldU, oldV, brightWhite));  // the old y axis is still there
        QVERIFY(!Picture(*form).allBackground());
    }

    // The surface reaches the screen once per refresh period, with the part that changed.
    void paintsFollowTheDisplayNotTheSteps() {
        struct PaintCounter : QObject {
            int paints = 0, whole = 0;
            bool eventFilter(QObject* target, QEvent* event) override {
                if (event->type() == QEvent::Paint) {
                    ++paints;
                    whole += static_cast<QPaintEvent*>(event)->rect() == static_cast<QWidget*>(target)->rect();
                }
                return false;
            }
        } counter;
        form->HScroll2->setValue(-6);  // 175 steps
        // The first cycle after a change paints everything anew. The clock
        // starts at its last step, before the pacer's last deadline: the
        // next cycle's deadlines go on from there, however long it took to
        // get to the next cycle.
        QElapsedTimer clock;
        const auto startClock = connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn == 175) clock.start();
        });
        form->Timer1_Timer();
        disconnect(startClock);
        QVERIFY(clock.isValid());
        form->stepPeriod = Form2::defaultStepPeriod;
        form->surface->installEventFilter(&counter);
        form->Timer1_Timer();
        const qint64 ms = clock.elapsed();
        form->surface->removeEventFilter(&counter);
        QCOMPARE(form->stepsDrawn, 175L);
        QVERIFY2(ms >= 350, qPrintable(QString::number(ms)));  // held to 2 ms a step
        // The cycle's start changes the whole picture, which goes in bands.
        const int bands = (form->surface->height() + DrawingSurface::flushBandRows - 1) / DrawingSurface::flushBandRows;
        QVERIFY2(counter.paints >= 5 && counter.paints <= ms / 16 + 10 + bands, qPrintable(QString::number(counter.paints)));
        QVERIFY(counter.whole <= 1);
    }

    void timerIsNeverReentered() {
        long cyclesDuringYield = -1;
        const auto tickInside = connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 10) return;
            const long before = form->cyclesStarted;
            form->Timer1_Timer();  // a tick that falls due inside the cycle
            QCoreApplication::processEvents();
            cyclesDuringYield = form->cyclesStarted - before;
        });
        form->Timer1_Timer();
        disconnect(tickInside);
        QCOMPARE(cyclesDuringYield, 0L);
        QCOMPARE(form->stepsDrawn, 2000L);

        // The real timer and a second one on the same slot, for 20 whole cycles
        // (a minute at most): every cycle runs its 175 steps before the next one starts.
        form->HScroll2->setValue(-6);
        QTimer second;
        second.setInterval(1);
        connect(&second, &QTimer::timeout, form.get(), &Form2::Timer1_Timer);
        constexpr long cycles = 20;
        const long firstCycle = form->cyclesStarted + 1;
        long last = 0;
        bool cutShort = false;
        QEventLoop loop;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn == 1 && last != 0 && last != 175) cutShort = true;
            last = form->stepsDrawn;
            if (last == 175 && form->cyclesStarted - firstCycle + 1 >= cycles) loop.quit();
        });
        form->Timer1.start();
        second.start();
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(60'000);
        loop.exec();
        form->Timer1.stop();
        second.stop();
        QVERIFY(!cutShort);
        QVERIFY2(form->cyclesStarted - firstCycle + 1 >= cycles && last == 175,
                 qPrintable(QStringLiteral("%1 cycles started within a minute").arg(form->cyclesStarted - firstCycle + 1)));
        QVERIFY(!form->inCycle());
    }
};

QTEST_MAIN(AnimationTest)
#include "animation_test.moc"
