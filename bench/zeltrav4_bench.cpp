// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4's time loop without its step period: one step draws 74 ray
// pixels, 2 centre pixels and one line, and yields once to no pending events.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "form2.h"
#include "picture_export.h"

namespace {

void Zeltrav4Step(benchmark::State& state) {
    zeltrav4::Form2 form;
    form.Timer1.stop();
    form.stepPeriod = std::chrono::microseconds(0);
    form.showMaximized();
    QApplication::processEvents();
    long steps = 0;
    for (auto _ : state) {
        form.Timer1_Timer();  // one cycle: 2000 steps at the start settings
        steps += form.stepsDrawn;
    }
    state.SetItemsProcessed(steps);
    state.counters["per_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Zeltrav4Step)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The default cycle with its step period: 2000 steps in 4.0 s of wall time.
void Zeltrav4PacedCycle(benchmark::State& state) {
    zeltrav4::Form2 form;
    form.Timer1.stop();
    form.showMaximized();
    QApplication::processEvents();
    for (auto _ : state) form.Timer1_Timer();
    state.counters["steps"] = double(form.stepsDrawn);
}
BENCHMARK(Zeltrav4PacedCycle)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// A recorded cycle: the same steps, paced or not, while each picture is
// copied, compared and encoded. Against Zeltrav4Step and
// Zeltrav4PacedCycle: the cost of recording, and a cycle that still lasts
// 4.0 s on the screen.
void Zeltrav4RecordedCycle(benchmark::State& state) {
    zeltrav4::Form2 form;
    form.Timer1.stop();
    const bool paced = state.range(0) != 0;
    if (!paced) form.stepPeriod = std::chrono::microseconds(0);
    form.showMaximized();
    QApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cycle.gif"));
    form.pictures->chooseFile = [&](const QString&, const QString&, const QString&) { return path; };
    bool failed = false;
    form.pictures->showError = [&](const QString&, const QString&) { failed = true; };
    long steps = 0;
    for (auto _ : state) {
        form.pictures->recordCycle();  // from the next cycle's first step
        form.Timer1_Timer();
        steps += form.stepsDrawn;
    }
    if (failed || !QFileInfo::exists(path)) state.SkipWithError("the recording was not saved");
    state.SetItemsProcessed(steps);
    state.counters["per_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["gif_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(Zeltrav4RecordedCycle)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Zeltrav4RecordedCycle)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
