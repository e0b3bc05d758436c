// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4's time loop without its step period: one step draws 74 ray
// pixels, 2 centre pixels and one line, and yields once to no pending events;
// and a step's drawing alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/drawing_surface.h"
#include "figures.h"
#include "scene/form2.h"
#include "scene/picture_export.h"
#include "scene/two_clocks_window.h"

namespace {

// The program's window maximised, its timer stopped: cycles are run by hand.
// Unpaced, a step only lets pending events run.
std::unique_ptr<zeltrav4::Form2> maximisedForm(bool paced) {
    auto form = std::make_unique<zeltrav4::Form2>();
    form->Timer1.stop();
    if (!paced) form->stepPeriod = std::chrono::microseconds(0);
    form->showMaximized();
    QApplication::processEvents();
    return form;
}

void Zeltrav4Step(benchmark::State& state) {
    const auto owned = maximisedForm(false);
    zeltrav4::Form2& form = *owned;
    long steps = 0;
    for (auto _ : state) {
        form.Timer1_Timer();  // one cycle: 2000 steps at the start settings
        steps += form.stepsDrawn;
    }
    state.SetItemsProcessed(steps);
    state.counters["per_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Zeltrav4Step)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with "Twee lichtklokken" open beside it: every step moves the
// clocks on, and whatever changed in their window is painted at the step's
// yield. Against Zeltrav4Step: what the window adds to the animation.
void Zeltrav4StepWithClocks(benchmark::State& state) {
    const auto owned = maximisedForm(false);
    zeltrav4::Form2& form = *owned;
    form.clocks->open();
    QApplication::processEvents();
    long steps = 0;
    for (auto _ : state) {
        form.Timer1_Timer();
        steps += form.stepsDrawn;
    }
    state.SetItemsProcessed(steps);
    state.counters["per_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["paints_per_step"] = double(form.clocks->window()->paints()) / double(steps);
}
BENCHMARK(Zeltrav4StepWithClocks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The clocks' picture drawn once, as a paint of their window draws it.
void Zeltrav4ClocksPicture(benchmark::State& state) {
    zeltrav4::TwoClocksWindow window;
    window.follow(0.6, 1000);
    window.show();
    for (int i = 0; i < 10500; ++i) window.step();
    for (auto _ : state) benchmark::DoNotOptimize(window.picture());
}
BENCHMARK(Zeltrav4ClocksPicture)->Apply(bench::bestOfRepetitions);

// A step's drawing alone, as the time loop draws it, without the yield to
// events that follows it: steps of the default cycle over and over, the time
// set back at each cycle's end as a new time loop does.
void Zeltrav4StepDrawing(benchmark::State& state) {
    const auto owned = maximisedForm(false);
    zeltrav4::Form2& form = *owned;
    form.Timer1_Timer();  // the cycle's rays and cut curve in place
    form.time = -form.gammaLength;
    for (auto _ : state) {
        if (!form.drawStep()) {
            state.PauseTiming();
            form.time = -form.gammaLength;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(Zeltrav4StepDrawing)->Apply(bench::bestOfRepetitions);

// The default cycle with its step period: 2000 steps in 4.0 s of wall time,
// and the processor's seconds a cycle.
void Zeltrav4PacedCycle(benchmark::State& state) {
    const auto owned = maximisedForm(true);
    zeltrav4::Form2& form = *owned;
    const std::clock_t start = std::clock();
    for (auto _ : state) form.Timer1_Timer();
    state.counters["steps"] = double(form.stepsDrawn);
    state.counters["cpu_s"] = double(std::clock() - start) / CLOCKS_PER_SEC / double(state.iterations());
}
BENCHMARK(Zeltrav4PacedCycle)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The same with "Twee lichtklokken" open beside it, painted at most once a
// refresh as the pacer lets events run: what the window costs a user.
void Zeltrav4PacedCycleWithClocks(benchmark::State& state) {
    const auto owned = maximisedForm(true);
    zeltrav4::Form2& form = *owned;
    form.clocks->open();
    QApplication::processEvents();
    const std::clock_t start = std::clock();
    for (auto _ : state) form.Timer1_Timer();
    state.counters["cpu_s"] = double(std::clock() - start) / CLOCKS_PER_SEC / double(state.iterations());
    state.counters["paints"] = double(form.clocks->window()->paints()) / double(state.iterations());
}
BENCHMARK(Zeltrav4PacedCycleWithClocks)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The two in turns in one window: a cycle without the clocks' window and
// one with it open, in that order in odd rounds and the other way in even
// ones; the counters: the median of the rounds' ratios of processor time,
// and their lowest and highest.
void Zeltrav4PacedCyclesInTurns(benchmark::State& state) {
    const auto owned = maximisedForm(true);
    zeltrav4::Form2& form = *owned;
    std::vector<double> ratios;
    const auto cycle = [&](bool clocks) {
        if (clocks) form.clocks->open();
        else form.clocks->close();
        QApplication::processEvents();
        const std::clock_t start = std::clock();
        form.Timer1_Timer();
        return double(std::clock() - start);
    };
    for (auto _ : state) {
        const bool withFirst = ratios.size() % 2 == 1;
        const double first = cycle(withFirst), second = cycle(!withFirst);
        ratios.push_back(withFirst ? first / second : second / first);
    }
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    state.counters["ratio"] = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    state.counters["lowest"] = ratios.front();
    state.counters["highest"] = ratios.back();
}
BENCHMARK(Zeltrav4PacedCyclesInTurns)->Unit(benchmark::kMillisecond)->Iterations(6)->UseRealTime();

// A recorded cycle: the same steps, paced or not, while each picture is
// copied, compared and encoded. Against Zeltrav4Step and
// Zeltrav4PacedCycle: the cost of recording, and a cycle that still lasts
// 4.0 s on the screen.
void Zeltrav4RecordedCycle(benchmark::State& state) {
    const auto owned = maximisedForm(state.range(0) != 0);
    zeltrav4::Form2& form = *owned;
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
// The limit case of a step: its pixel stores as plain array writes, at the
// pixels that steps of the default cycle wrote (the dots where the rays
// were, the centre and one pixel a row or column of the t' axis).
std::vector<std::vector<std::uint32_t>> storesOfSteps(zeltrav4::Form2& form) {
    std::vector<std::vector<std::uint32_t>> steps;
    const int width = form.surface->image().width(), height = form.surface->image().height();
    auto index = [&](double u, double v) {
        const QPoint p = form.surface->toPixel(u, v);
        return std::uint32_t(std::clamp(p.y(), 0, height - 1) * width + std::clamp(p.x(), 0, width - 1));
    };
    const auto keep = QObject::connect(&form, &zeltrav4::Form2::stepDrawn, &form, [&] {
        if (form.stepsDrawn % 40 != 0) return;
        std::vector<std::uint32_t> stores;
        for (std::size_t k = 0; k < form.rayU.size(); ++k) {
            stores.push_back(index(form.rayU[k], form.rayV[k]));
            stores.push_back(index(form.rayU[k], form.rayV[k]));
        }
        const QPoint a = form.surface->toPixel(-form.gammaBetaLength, -form.gammaLength);
        const QPoint b = form.surface->toPixel(form.gammaBetaLength, form.gammaLength);
        const int n = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        for (int i = 0; i <= n; ++i) {
            const double f = n ? double(i) / n : 0;
            const int x = std::clamp(int(a.x() + f * (b.x() - a.x())), 0, width - 1);
            const int y = std::clamp(int(a.y() + f * (b.y() - a.y())), 0, height - 1);
            stores.push_back(std::uint32_t(y * width + x));
        }
        stores.push_back(index(form.centreU, form.centreV));
        stores.push_back(index(form.centreU, form.centreV));
        steps.push_back(std::move(stores));
    });
    form.Timer1_Timer();
    QObject::disconnect(keep);
    return steps;
}

void Zeltrav4BareStoresOfAStep(benchmark::State& state) {
    const auto owned = maximisedForm(false);
    zeltrav4::Form2& form = *owned;
    const auto steps = storesOfSteps(form);
    std::vector<QRgb> pixels(std::size_t(form.surface->image().width()) * std::size_t(form.surface->image().height()));
    std::size_t k = 0;
    for (auto _ : state) {
        for (const std::uint32_t i : steps[k]) pixels[i] = 0xFFFFFF00;
        benchmark::ClobberMemory();
        k = k + 1 == steps.size() ? 0 : k + 1;
    }
}
BENCHMARK(Zeltrav4BareStoresOfAStep)->Apply(bench::bestOfRepetitions);

// A step's drawing against the bare stores of its pixels, in turns.
void Zeltrav4StepOverBareStores(benchmark::State& state) {
    const auto owned = maximisedForm(false);
    zeltrav4::Form2& form = *owned;
    const auto steps = storesOfSteps(form);
    std::vector<QRgb> pixels(std::size_t(form.surface->image().width()) * std::size_t(form.surface->image().height()));
    form.time = -form.gammaLength;
    std::size_t k = 0;
    bench::interleavedRatio(
        state,
        [&] {
            if (!form.drawStep()) form.time = -form.gammaLength;
        },
        [&] {
            for (const std::uint32_t i : steps[k]) pixels[i] = 0xFFFFFF00;
            benchmark::ClobberMemory();
            k = k + 1 == steps.size() ? 0 : k + 1;
        });
}
BENCHMARK(Zeltrav4StepOverBareStores)->Iterations(2000);

// A default cycle maximised: at every paint, the pixels presented against
// the pixels that changed since the paint before.
void Zeltrav4PresentedPerChanged(benchmark::State& state) {
    struct Paints : QObject {
        QImage shown;
        zeltrav4::DrawingSurface* surface = nullptr;
        double presented = 0, changed = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Paint) return false;
            const QImage now = surface->image();
            if (shown.size() == now.size()) {
                for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) presented += double(r.width()) * r.height();
                for (int y = 0; y < now.height(); ++y) {
                    const QRgb* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
                    const QRgb* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
                    for (int x = 0; x < now.width(); ++x) changed += a[x] != b[x];
                }
            }
            shown = now;
            return false;
        }
    } paints;
    const auto owned = maximisedForm(true);
    zeltrav4::Form2& form = *owned;
    form.Timer1_Timer();  // the first cycle paints everything anew
    paints.surface = form.surface;
    paints.shown = form.surface->image();
    form.surface->installEventFilter(&paints);
    for (auto _ : state) form.Timer1_Timer();
    form.surface->removeEventFilter(&paints);
    state.counters["presented_per_changed"] = paints.changed > 0 ? paints.presented / paints.changed : 0;
}
BENCHMARK(Zeltrav4PresentedPerChanged)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The program's own timer running the default cycle: seconds from the start
// of the second cycle to the start of the fourth, over two.
void Zeltrav4CycleStartToStart(benchmark::State& state) {
    zeltrav4::Form2 form;
    form.showMaximized();
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        int starts = 0;
        qint64 second = 0;
        QEventLoop loop;
        const auto count = QObject::connect(&form, &zeltrav4::Form2::stepDrawn, &form, [&] {
            if (form.stepsDrawn != 1) return;
            ++starts;
            if (starts == 2) second = clock.nsecsElapsed();
            if (starts == 4) {
                seconds = double(clock.nsecsElapsed() - second) / 2e9;
                loop.quit();
            }
        });
        clock.start();
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(count);
    }
    form.Timer1.stop();
    state.counters["cycle_s"] = seconds;
}
BENCHMARK(Zeltrav4CycleStartToStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    return bench::runAndReport(argc, argv, [](const bench::Figures& f, const bench::Row& row) {
        if (f.has("Zeltrav4StepDrawing_min") && f.has("Zeltrav4BareStoresOfAStep_min")) {
            row("zeltrav4 step's drawing over bare stores of its pixels, best of 9 each",
                f.seconds("Zeltrav4StepDrawing_min") / f.seconds("Zeltrav4BareStoresOfAStep_min"), "x", bench::noTarget);
        }
        if (f.has("Zeltrav4StepOverBareStores.ratio")) {
            row("zeltrav4 step's drawing over bare stores of its pixels, median of interleaved pairs",
                f.counter("Zeltrav4StepOverBareStores.ratio"), "x", bench::noTarget);
        }
        if (f.has("Zeltrav4Step.per_step") && f.has("Zeltrav4BareStoresOfAStep_min")) {
            row("zeltrav4 unpaced step with its events over bare stores of its pixels",
                f.counter("Zeltrav4Step.per_step") / f.seconds("Zeltrav4BareStoresOfAStep_min"), "x", bench::noTarget);
        }
        if (f.has("Zeltrav4StepWithClocks.per_step") && f.has("Zeltrav4Step.per_step")) {
            // Unpaced, events run after every step, so the clocks paint far more often than a refresh.
            row("zeltrav4 unpaced step with the two clocks' window open over the step without",
                f.counter("Zeltrav4StepWithClocks.per_step") / f.counter("Zeltrav4Step.per_step"), "x", bench::noTarget);
        }
        if (f.has("Zeltrav4PacedCyclesInTurns.ratio")) {
            char spread[64];
            std::snprintf(spread, sizeof spread, "%.3g-%.3g", f.counter("Zeltrav4PacedCyclesInTurns.lowest"),
                          f.counter("Zeltrav4PacedCyclesInTurns.highest"));
            row("zeltrav4 default cycle's processor time with the two clocks' window open over without, median of 6 rounds",
                f.counter("Zeltrav4PacedCyclesInTurns.ratio"), "x", 2, spread);
        }
        if (f.has("Zeltrav4ClocksPicture_min") && f.has("Zeltrav4StepDrawing_min")) {
            // A paint of the clocks comes at most once a refresh: 8 steps of 2 ms.
            row("zeltrav4 two clocks' picture over 8 steps' drawing of the scene, best of 9 each",
                f.seconds("Zeltrav4ClocksPicture_min") / (8 * f.seconds("Zeltrav4StepDrawing_min")), "x", 1);
        }
        if (f.has("Zeltrav4PresentedPerChanged.presented_per_changed")) {
            row("zeltrav4 pixels presented per pixel changed, a refresh",
                f.counter("Zeltrav4PresentedPerChanged.presented_per_changed"), "x", 4);
        }
        if (f.has("Zeltrav4CycleStartToStart.cycle_s")) {
            row("zeltrav4 default cycle, off 4.00 s by",
                std::abs(f.counter("Zeltrav4CycleStartToStart.cycle_s") - 4) / 4 * 100, "%", 1);
        }
    });
}
