// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4's time loop without its step period: one step draws 74 ray
// pixels, 2 centre pixels and one line, and yields once to no pending events.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "form2.h"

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
