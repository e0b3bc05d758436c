// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// A thousand cycles of the real window on the offscreen platform, driven by
// its own timer with the step pacing off, a control changed after every
// cycle (the bars, the buttons, the boxes, the help window, a resize), and
// the resident memory at start and end.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "scene/form2.h"
#include "scene/form_hlp.h"
#include "resident_memory.h"

using namespace zeltrav4;

namespace {

// Measured from the start cycle on, when every change of the schedule has
// been made many times.
constexpr long startCycle = 100;
constexpr long soakCycles = 1000;
// Far beyond the seconds the soak takes.
constexpr int limitMs = 600000;

// The offscreen platform says so at every raise of the help window.
QtMessageHandler qtHandler = nullptr;
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()")) return;
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // Big blocks (the surface image of each window size) mapped on their own
    // and handed back when freed. By default glibc raises that threshold to
    // the largest block freed, and the images of past sizes stay in the
    // heap: resident memory then tells which sizes the window had, with the
    // heap in use flat.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qtHandler = qInstallMessageHandler(quietRaise);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Form2 form;
    form.stepPeriod = std::chrono::microseconds(0);
    form.show();

    // After each cycle, the next change: every bar both ways, the window
    // minimised and back, at two sizes. The soak's cycles are a whole number
    // of rounds, so that it ends in the state it started in.
    const std::vector<std::function<void()>> schedule = {
        [&] { form.HScroll1->setValue(form.HScroll1->value() + 3); },
        [&] { form.HScroll3->setValue(form.HScroll3->value() >= 340 ? 0 : form.HScroll3->value() + 20); },
        [&] { form.HScroll4->setValue(form.HScroll4->value() >= 120 ? 10 : form.HScroll4->value() + 10); },
        [&] { form.Option2->click(); },
        [&] { form.Option4->click(); },
        [&] { form.Check3->click(); },
        [&] { form.Check4->click(); },
        [&] { form.Command2->click(); },
        [&] { form.resize(900, 600); },
        [&] { form.HScroll1->setValue(form.HScroll1->value() - 3); },
        [&] { form.Option1->click(); },
        [&] { form.Option3->click(); },
        [&] { form.HScroll2->setValue(-1); },
        [&] {
            if (form.help) form.help->close();
        },
        [&] { form.HScroll2->setValue(0); },
        [&] { form.resize(700, 600); },
        [&] { form.HScroll3->setValue(form.HScroll3->value() - 10); },
        [&] { form.HScroll4->setValue(form.HScroll4->value() - 5); },
        [&] { form.showMinimized(); },
        [&] { form.showNormal(); },
    };
    zeltrav::bench::Memory start, end;
    long cycles = 0;
    std::size_t next = 0;
    // Connected after the program's own slot: runs when a tick's cycle is over.
    QObject::connect(&form.Timer1, &QTimer::timeout, [&] {
        if (form.cyclesStarted == cycles) return;
        cycles = form.cyclesStarted;
        if (cycles == startCycle) start = zeltrav::bench::memoryNow();
        if (cycles == startCycle + soakCycles) {
            end = zeltrav::bench::memoryNow();
            app.exit(0);
            return;
        }
        schedule[next]();
        next = (next + 1) % schedule.size();
    });
    QTimer::singleShot(limitMs, &app, [&] { app.exit(2); });
    if (soakCycles % long(schedule.size()) != 0 || startCycle % long(schedule.size()) != 0) return 3;
    if (const int code = app.exec(); code != 0) {
        std::fprintf(stderr, "zeltrav4 soak: only %ld cycles in %d s\n", form.cyclesStarted, limitMs / 1000);
        return code;
    }
    form.Timer1.stop();
    return zeltrav::bench::reportSoak("zeltrav4 offscreen, 1000 cycles", start, end) ? 0 : 1;
}
