// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// A storm of seeded random input into the running program, its cycles
// driven by its own timer with the step pacing off. After every event the
// state must agree with the controls; a cycle must end at once after any
// change but the play speed, and only after one (or at its natural end);
// a timer tick inside a cycle must start nothing.
//
// How often an event lands inside a cycle depends on the machine's speed,
// so the storm goes on until each case has been met often enough (cycles
// cut short, natural ends, play speed changes, nested ticks, boxes clicked
// by a mnemonic), within a limit on events and on time.
//
// ZELTRAV_STORM_SEED chooses another storm; a failure names its seed and
// the last events.
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <deque>

#include "tests/form_fixture.h"
#include "scene/form_hlp.h"
#include "geometry/light_clock.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

constexpr quint32 defaultSeed = 20261222;
// At least this many events, whatever the counts below reach first.
constexpr long leastEvents = 10000;
// Ten times what an unloaded machine needs to reach every target.
constexpr long mostEvents = 100000;
// Far beyond the 20 s ten thousand events take under the sanitizers, and
// the 4 minutes they took there on 2 cores shared with 8 busy loops.
constexpr int stormLimitMs = 540000;

QString decimalText(double value) { return QLocale().toString(value, 'g', 15); }

// Everything whose change must restart the cycle: the settings but the play
// speed, and the layouts of a window that is not minimised.
struct Scene {
    double beta, gamma, yArgRad, yMod, yU, yV;
    bool view3D, viewFromMoving, showLorentz, tracing;
    long layouts;
    friend bool operator==(const Scene&, const Scene&) = default;
};

// Counts the resizes and window state changes that reach the main window
// while it is not minimised: each one lays the scene out anew. Keeps the
// window's rectangle at the last resize.
class LayoutCounter : public QObject {
public:
    long layouts = 0;
    QRect laidOut;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize) laidOut = window->rect();
        if ((event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) &&
            !window->isMinimized()) {
            ++layouts;
        }
        return false;
    }
};

// The offscreen platform says so at every raise of the help window.
QtMessageHandler qtHandler = nullptr;
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()")) return;
    qtHandler(type, context, message);
}

}  // namespace

class StormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form2> form;
    LayoutCounter counter;
    QRandomGenerator random;
    std::deque<QString> recent;  // the last events, for a failure message
    QString failure;
    long eventsDone = 0;
    int quietPasses = 0;  // passes of the event loop left without an event
    bool driving = false;
    long changes = 0;  // events after which the scene differed
    int timerDepth = 0;
    Scene cycleStart{};
    long changesAtCycleStart = 0;
    long earlyEnds = 0, naturalEnds = 0, speedChanges = 0, nestedTicks = 0, boxesLaterClicked = 0;

    // What the storm is to reach: each count to at least its target.
    struct Target {
        const char* what;
        const long& count;
        long target;
    };
    const Target targets[6] = {{"events", eventsDone, leastEvents},
                               {"cycles cut short by a change", earlyEnds, 1000},
                               {"cycles run to their end", naturalEnds, 1},
                               {"play speed changes", speedChanges, 100},
                               {"timer ticks inside a cycle", nestedTicks, 100},
                               {"boxes clicked by a mnemonic", boxesLaterClicked, 1}};

    bool reached() const {
        return std::all_of(std::begin(targets), std::end(targets), [](const Target& t) { return t.count >= t.target; });
    }
    // The counts still short of their targets, with both figures.
    QString stillWaitingFor() const {
        QStringList missing;
        for (const Target& t : targets)
            if (t.count < t.target) missing << QStringLiteral("%1 %2 of %3").arg(QLatin1String(t.what)).arg(t.count).arg(t.target);
        return missing.join(QStringLiteral(", "));
    }

    Scene scene() const {
        return {form->beta,   form->gamma,          form->yArgRad,     form->yMod,    form->yU,      form->yV,
                form->view3D, form->viewFromMoving, form->showLorentz, form->tracing, counter.layouts};
    }

    void fail(const QString& what) {
        if (!failure.isEmpty()) return;
        QStringList last(recent.begin(), recent.end());
        failure = QStringLiteral("after event %1 (seed %2): %3\nlast events: %4")
                      .arg(eventsDone)
                      .arg(seed())
                      .arg(what, last.join(QStringLiteral(", ")));
    }

    static quint32 seed() {
        bool ok = false;
        const quint32 s = qEnvironmentVariable("ZELTRAV_STORM_SEED").toUInt(&ok);
        return ok ? s : defaultSeed;
    }

    // Every control, label and the panel's place against the state they stand for.
    void checkControls() {
        auto expect = [&](bool ok, const char* what) {
            if (!ok) fail(QString::fromLatin1(what));
        };
        const int v1 = form->HScroll1->value(), v2 = form->HScroll2->value(), v3 = form->HScroll3->value(),
                  v4 = form->HScroll4->value();
        expect(form->beta == v1 * 0.05, "beta against its bar");
        expect(form->gamma == lorentzFactor(form->beta), "gamma against beta");
        expect(form->Label1->text() == QStringLiteral("v/c : ") + decimalText(form->beta), "v/c label");
        expect(form->slowLite == 1000 * std::pow(1.5, v2), "slowLite against its bar");
        expect(form->Label2->text() == QStringLiteral("SloDwn : %1").arg(v2), "SloDwn label");
        expect(form->yArgRad == form->pi * v3 / 180, "arg y against its bar");
        expect(form->Label3->text() == QStringLiteral("arg y : %1").arg(v3), "arg y label");
        expect(form->yMod == v4 * 0.01, "mod y against its bar");
        // Before its first change the label shows the start value in its design text.
        expect(form->Label4->text() == QStringLiteral("mod y : ") + decimalText(form->yMod) ||
                   (v4 == 45 && form->Label4->text() == QStringLiteral("mod y : .45")),
               "mod y label");
        expect(form->yU == form->yMod * std::cos(form->yArgRad) && form->yV == form->yMod * std::sin(form->yArgRad),
               "projected y vector");
        expect(form->viewFromMoving == form->Option2->isChecked() && form->Option1->isChecked() != form->viewFromMoving,
               "Standpunt buttons");
        expect(form->view3D == form->Option3->isChecked() && form->Option4->isChecked() != form->view3D,
               "View buttons");
        expect(form->showLorentz == form->Check3->isChecked(), "Lorentz box");
        expect(form->tracing == form->Check4->isChecked(), "Tracing box");
        // A window's size changes at once, its resize event comes later: the
        // panel is docked to the size that the last resize event found.
        const int panel = pixelsX(form.get(), Form2::panelWidth);
        const QRect laidOut = counter.laidOut;
        expect(form->Picture1->geometry() == QRect(laidOut.width() - panel, 0, panel, laidOut.height()) &&
                   form->surface->geometry() == laidOut,
               "panel docked on the right over the surface");
        expect(!form->ended(), "the program ended");
    }

    // The program's own timer slot, watched: a tick inside a cycle starts
    // nothing, and a cycle cut short had a change to show.
    void tick() {
        ++timerDepth;
        const long before = form->cyclesStarted;
        if (timerDepth > 1) {
            ++nestedTicks;
            form->Timer1_Timer();
            if (form->cyclesStarted != before) fail(QStringLiteral("a timer tick inside a cycle started a cycle"));
            --timerDepth;
            return;
        }
        cycleStart = scene();
        changesAtCycleStart = changes;
        form->Timer1_Timer();
        if (form->cyclesStarted != before) {
            if (form->time > form->gammaLength) {
                ++naturalEnds;
            } else if (scene() == cycleStart && changes == changesAtCycleStart) {
                fail(QStringLiteral("a cycle ended early with nothing changed"));
            } else {
                ++earlyEnds;
            }
        }
        --timerDepth;
    }

    void everyStep() {
        if (!(scene() == cycleStart) || changes != changesAtCycleStart) {
            fail(QStringLiteral("a step was drawn in the cycle after a change"));
        }
    }

    QScrollBar* anyBar() {
        QScrollBar* bars[] = {form->HScroll1, form->HScroll2, form->HScroll3, form->HScroll4};
        return bars[random.bounded(4)];
    }

    FormHlp* openHelp() const { return form->help && form->help->isVisible() ? form->help.data() : nullptr; }

    // One random real input event; returns what it was.
    QString oneEvent() {
        if (form->isMinimized()) {
            switch (random.bounded(3)) {
                case 0: form->showNormal(); return QStringLiteral("restore");
                case 1: form->showMaximized(); return QStringLiteral("maximise");
                default: break;  // the help window, still there
            }
        }
        const int kind = int(random.bounded(100));
        if (kind < 50 && !form->isMinimized() && form->Picture1->isVisible()) {
            QScrollBar* bar = anyBar();
            const QString name = bar->objectName();
            if (kind < 15) {
                const auto part = random.bounded(2) ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
                QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, part).center());
                return QStringLiteral("arrow of ") + name;
            }
            if (kind < 27) {
                const auto part = random.bounded(2) ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage;
                const QRect trough = scrollBarPart(bar, part);
                if (trough.isEmpty()) return QStringLiteral("no trough on ") + name;
                QTest::mouseClick(bar, Qt::LeftButton, {}, trough.center());
                return QStringLiteral("trough of ") + name;
            }
            if (kind < 35) {
                // Let go anywhere along the bar or past either end.
                const QPoint from = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
                const QPoint to(int(random.bounded(bar->width() + 80)) - 40, from.y());
                QTest::mousePress(bar, Qt::LeftButton, {}, from);
                QTest::mouseMove(bar, (from + to) / 2);
                QTest::mouseMove(bar, to);
                QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
                return QStringLiteral("drag of %1 to %2").arg(name).arg(to.x());
            }
            static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                           Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            bar->setFocus();
            QTest::keyClick(bar, keys[random.bounded(8)]);
            return QStringLiteral("key on ") + name;
        }
        if (kind < 68 && !form->isMinimized() && form->Picture1->isVisible()) {
            QAbstractButton* buttons[] = {form->Option1, form->Option2, form->Option3,
                                          form->Option4, form->Check3,  form->Check4};
            QAbstractButton* b = buttons[random.bounded(6)];
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            return QStringLiteral("click on ") + b->text();
        }
        if (kind < 74 && !form->isMinimized()) {
            // Mnemonics work in the active window; the activation lands later.
            if (QApplication::activeWindow() != form.get()) {
                form->activateWindow();
                return QStringLiteral("activate");
            }
            const bool lorentz = random.bounded(2);
            QTest::keyClick(form.get(), lorentz ? Qt::Key_L : Qt::Key_T, Qt::AltModifier);
            return lorentz ? QStringLiteral("Alt+L") : QStringLiteral("Alt+T");
        }
        if (kind < 82) {
            if (FormHlp* help = openHelp(); help && random.bounded(2)) {
                if (random.bounded(2)) {
                    help->close();
                    return QStringLiteral("help closed");
                }
                help->Text1->setFocus();
                QTest::keyClicks(help->Text1, QStringLiteral("notitie"));
                QTest::keyClick(help->Text1, Qt::Key_Return);
                if (!help->Text1->toPlainText().contains(QStringLiteral("notitie"))) {
                    fail(QStringLiteral("the help text took no typing"));
                }
                return QStringLiteral("help edited");
            }
            if (form->isMinimized() || !form->Picture1->isVisible()) return QStringLiteral("nothing");
            QTest::mouseClick(form->Command2, Qt::LeftButton);
            if (!openHelp()) fail(QStringLiteral(">? opened no help window"));
            return QStringLiteral("help opened");
        }
        if (kind < 85) {
            form->showMinimized();
            return QStringLiteral("minimise");
        }
        if (kind < 88) {
            form->showNormal();
            return QStringLiteral("restore");
        }
        if (kind < 91) {
            form->showMaximized();
            return QStringLiteral("maximise");
        }
        // Down to and below the minimum size, and now and then larger.
        const int w = 40 + int(random.bounded(900)), h = 30 + int(random.bounded(700));
        if (form->isMaximized()) form->showNormal();
        form->resize(w, h);
        return QStringLiteral("resize to %1x%2").arg(w).arg(h);
    }

    void drive() {
        if (driving || !failure.isEmpty() || reached()) return;
        if (eventsDone == mostEvents) {
            fail(QStringLiteral("the storm gave up after %1 events, still waiting for %2")
                     .arg(eventsDone)
                     .arg(stillWaitingFor()));
            return;
        }
        if (quietPasses > 0) {
            --quietPasses;
            return;
        }
        driving = true;
        // Now and then a quiet while, long enough for cycles to run to their end.
        if (random.bounded(100) == 0) quietPasses = int(random.bounded(2500));
        const Scene before = scene();
        const double speedBefore = form->slowLite;
        recent.push_back(oneEvent());
        if (recent.size() > 12) recent.pop_front();
        ++eventsDone;
        if (!(scene() == before)) ++changes;
        if (form->slowLite != speedBefore) ++speedChanges;
        checkControls();
        driving = false;
    }

private slots:
    void initTestCase() {
        qtHandler = qInstallMessageHandler(quietRaise);
        useProgramStyle();
        QLocale::setDefault(QLocale::c());
    }

    void cleanupTestCase() { qInstallMessageHandler(qtHandler); }

    void stormUntilEveryCaseIsMet() {
        random.seed(seed());
        form = std::make_unique<Form2>();
        form->stepPeriod = std::chrono::microseconds(0);
        form->HScroll1->setObjectName(QStringLiteral("v/c"));
        form->HScroll2->setObjectName(QStringLiteral("SloDwn"));
        form->HScroll3->setObjectName(QStringLiteral("arg y"));
        form->HScroll4->setObjectName(QStringLiteral("mod y"));
        QVERIFY(disconnect(&form->Timer1, &QTimer::timeout, form.get(), &Form2::Timer1_Timer));
        connect(&form->Timer1, &QTimer::timeout, form.get(), [this] { tick(); });
        // A timer is never delivered inside its own slot, and the program stops
        // its own while a cycle runs: two more on the same slot fall due inside
        // each other's cycles.
        QTimer second, third;
        for (QTimer* t : {&second, &third}) {
            t->setInterval(1);
            connect(t, &QTimer::timeout, form.get(), [this] { tick(); });
        }
        connect(form.get(), &Form2::stepDrawn, form.get(), [this] { everyStep(); });
        form->installEventFilter(&counter);
        // A mnemonic presses its box and lets go of it 100 ms later, outside the event.
        for (QCheckBox* box : {form->Check3, form->Check4}) {
            connect(box, &QCheckBox::toggled, this, [this] { boxesLaterClicked += !driving; });
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        // One event at every pass of the event loop: inside the yields of the
        // cycles and between them.
        QTimer driver;
        driver.setInterval(0);
        connect(&driver, &QTimer::timeout, this, [this] { drive(); });
        QEventLoop loop;
        QTimer done;
        done.setInterval(10);
        connect(&done, &QTimer::timeout, &loop, [&] {
            if (reached() || !failure.isEmpty()) loop.quit();
        });
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, [&] {
            fail(QStringLiteral("the storm gave up after %1 s, still waiting for %2")
                     .arg(stormLimitMs / 1000)
                     .arg(stillWaitingFor()));
            loop.quit();
        });
        QElapsedTimer clock;
        clock.start();
        driver.start();
        second.start();
        third.start();
        done.start();
        limit.start(stormLimitMs);
        loop.exec();
        driver.stop();
        second.stop();
        third.stop();
        form->Timer1.stop();
        qInfo("%ld events in %lld ms; %ld cycles: %ld cut short by a change, %ld at their end; %ld scene changes, "
              "%ld play speed changes, %ld ticks inside a cycle, %ld boxes clicked by a mnemonic",
              eventsDone, clock.elapsed(), form->cyclesStarted, earlyEnds, naturalEnds, changes, speedChanges,
              nestedTicks, boxesLaterClicked);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(reached(), qPrintable(stillWaitingFor()));
        QVERIFY(!form->inCycle());
        if (FormHlp* help = openHelp()) help->close();
        form.reset();
    }
};

QTEST_MAIN(StormTest)
#include "storm_test.moc"
