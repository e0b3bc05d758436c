// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The service layer's hot path: one animation frame plots two points for
// each of 37 rays, redraws one line, moves the clock centre and polls the
// keyboard once.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "export/recording.h"
#include "figures.h"
#include "platform/headless/headless_device.h"
#include "scene/program.h"
#include "platform/sdl/sdl_device.h"
#include "platform/services.h"

namespace {

using namespace zeltravdos;

void setProgramWindow(Services& s) { s.setWorldWindow(-266.666f, -200, 266.666f, 200); }

struct Ray {
    float dx, dy;
};
const std::array<Ray, 37> rays = [] {
    std::array<Ray, 37> r{};
    for (std::size_t i = 0; i < r.size(); ++i) {
        const double a = double(i) * 10 * 3.14159265358979 / 180;
        r[i] = {float(std::cos(a)), float(std::sin(a))};
    }
    return r;
}();

// One frame of the animation at step k: 37 rays each erase their old dot
// and plot a new one, a 200-pixel line, two centre points, one poll.
void frame(Services& s, int k) {
    const float r0 = 40.0f + float(k % 50), r1 = r0 + 1;
    for (const Ray& ray : rays) {
        s.plotPoint(r0 * ray.dx, r0 * ray.dy, 0);
        s.plotPoint(r1 * ray.dx, r1 * ray.dy, 14);
    }
    s.drawLine(-83.5f, -60.0f, 83.5f, 60.0f, 3);
    s.plotPoint(0, r0, 0);
    s.plotPoint(0, r1);
    benchmark::DoNotOptimize(s.pollKey());
}

void plotPoints(benchmark::State& state, Services& s, SdlDevice*) {
    float x = 0;
    for (auto _ : state) {
        s.plotPoint(x, 10.0f, 12);
        x = x > 200 ? -200 : x + 0.7f;
    }
}

// On the SDL device, presents fall due every 16 ms and are part of the figure.
void pollKeys(benchmark::State& state, Services& s, SdlDevice*) {
    for (auto _ : state) benchmark::DoNotOptimize(s.pollKey());
}

void frames(benchmark::State& state, Services& s, SdlDevice*) {
    int k = 0;
    for (auto _ : state) frame(s, k++);
}

struct Store {
    std::uint32_t index;
    std::uint8_t colour;
};
std::vector<std::vector<Store>> storesOfFrames();

// A frame against the bare stores of its pixels, in turns.
void framesOverBareStores(benchmark::State& state, Services& s, SdlDevice*) {
    const auto frames = storesOfFrames();
    std::vector<std::uint8_t> pixels(screenWidth * screenHeight);
    int k = 0;
    std::size_t j = 0;
    bench::interleavedRatio(
        state, [&] { frame(s, k++); },
        [&] {
            for (const Store& st : frames[j]) pixels[st.index] = st.colour;
            benchmark::ClobberMemory();
            j = j + 1 == frames.size() ? 0 : j + 1;
        });
}

// One present of what a refresh period collects: 8 frames at 2 ms each.
void presentOfFrameChanges(benchmark::State& state, Services& s, SdlDevice* device) {
    device->present();
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int f = 0; f < 8; ++f) frame(s, k++);
        state.ResumeTiming();
        device->present();
    }
}

using Loop = void (*)(benchmark::State&, Services&, SdlDevice*);

void Headless(benchmark::State& state, Loop loop) {
    HeadlessDevice device;
    Services s(device);
    s.openGraphicsScreen();
    setProgramWindow(s);
    loop(state, s, nullptr);
}

std::unique_ptr<SdlDevice> openSdl(benchmark::State& state) {
    try {
        return std::make_unique<SdlDevice>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void Sdl(benchmark::State& state, Loop loop) {
    auto device = openSdl(state);
    if (!device) return;
    Services s(*device);
    s.openGraphicsScreen();
    setProgramWindow(s);
    loop(state, s, device.get());
}

// The limit case of a frame: the same pixel stores as plain array writes,
// without mapping, clipping or damage.
std::vector<std::vector<Store>> storesOfFrames() {
    std::vector<std::vector<Store>> all;
    for (int k = 0; k < 50; ++k) {
        // The frame drawn alone on a clean screen: every pixel it writes, in
        // colours that mark them apart from the black background.
        HeadlessDevice device;
        Services s(device);
        s.openGraphicsScreen();
        setProgramWindow(s);
        std::vector<Store> stores;
        const float r0 = 40.0f + float(k), r1 = r0 + 1;
        auto point = [&](float x, float y, std::uint8_t colour) {
            const PixelPoint p = s.toPixel(x, y);
            if (Canvas::contains(p.x, p.y)) stores.push_back({std::uint32_t(p.y * screenWidth + p.x), colour});
        };
        for (const Ray& ray : rays) {
            point(r0 * ray.dx, r0 * ray.dy, 0);
            point(r1 * ray.dx, r1 * ray.dy, 14);
        }
        s.drawLine(-83.5f, -60.0f, 83.5f, 60.0f, 3);
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (s.canvas().at(x, y) == 3) stores.push_back({std::uint32_t(y * screenWidth + x), 3});
        point(0, r0, 0);
        point(0, r1, 15);
        all.push_back(std::move(stores));
    }
    return all;
}

void BareStoresOfAFrame(benchmark::State& state) {
    const auto frames = storesOfFrames();
    std::vector<std::uint8_t> pixels(screenWidth * screenHeight);
    std::size_t k = 0;
    for (auto _ : state) {
        for (const Store& st : frames[k]) pixels[st.index] = st.colour;
        benchmark::ClobberMemory();
        k = k + 1 == frames.size() ? 0 : k + 1;
    }
}
BENCHMARK(BareStoresOfAFrame)->Apply(bench::bestOfRepetitions);


BENCHMARK_CAPTURE(Headless, PlotPoint, plotPoints);
BENCHMARK_CAPTURE(Headless, PollKey, pollKeys);
BENCHMARK_CAPTURE(Headless, Frame, frames)->Apply(bench::bestOfRepetitions);
BENCHMARK_CAPTURE(Sdl, PlotPoint, plotPoints);
BENCHMARK_CAPTURE(Sdl, PollKey, pollKeys);
BENCHMARK_CAPTURE(Sdl, Frame, frames)->Apply(bench::bestOfRepetitions);
BENCHMARK_CAPTURE(Sdl, FrameOverBareStores, framesOverBareStores)->Iterations(2000);
BENCHMARK_CAPTURE(Sdl, PresentOfFrameChanges, presentOfFrameChanges)->Unit(benchmark::kMicrosecond);

// What a cycle draws before its time loop, then the whole cycle.
void drawCycleStart(Program& p) {
    p.printStatusRows();
    p.drawStaticScene();
    p.drawCutCurve();
    p.drawCutPlane();
    p.printTimeRange();
}
void runCycle(Program& p) {
    drawCycleStart(p);
    p.runTimeLoop();
    p.chooseTraceColour();
}

// One whole cycle of the program at the start settings (2000 frames), on
// the headless device, which has no frame period.
void HeadlessDefaultCycle(benchmark::State& state) {
    HeadlessDevice device;
    Services s(device);
    Program p(s);
    device.onPoll = [&] { device.press(KeyText(keyF1)); };  // leave both start pages
    p.startUp();
    device.onPoll = nullptr;
    int frames = 0;
    for (auto _ : state) {
        const std::int64_t before = device.polls();
        runCycle(p);
        frames = int(device.polls() - before);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(HeadlessDefaultCycle)->Unit(benchmark::kMillisecond);

// The default cycle recorded as zeltravdos-headless's `record FILE 2000
// EVERY` does, from the canvas at each frame's key poll: seconds a frame.
// EVERY 0: not recorded; -1: inside a recording whose next picture never
// comes (its first made before the timing), frames that make no picture.
void HeadlessRecordedCycle(benchmark::State& state) {
    const std::int64_t every = state.range(0);
    HeadlessDevice device;
    Services s(device);
    Program p(s);
    device.onPoll = [&] { device.press(KeyText(keyF1)); };
    p.startUp();
    const std::string path = (std::filesystem::temp_directory_path() / "zeltravdos-bench-record.gif").string();
    std::unique_ptr<Recording> recording;
    device.onPoll = [&] {
        if (recording && recording->frame(s.canvas())) recording.reset();
    };
    constexpr std::int64_t never = 1'000'000'000'000;
    if (every < 0) {
        recording = std::make_unique<Recording>(path, never, never);
        recording->frame(s.canvas());
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (every > 0) recording = std::make_unique<Recording>(path, 2000, every);
        const std::int64_t before = device.polls();
        state.ResumeTiming();
        runCycle(p);
        frames += device.polls() - before;
    }
    recording.reset();
    std::filesystem::remove(path);
    state.counters["frame_seconds"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HeadlessRecordedCycle)->Arg(0)->Arg(-1)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)
    ->Repetitions(9)->ComputeStatistics("min", bench::smallest)->ReportAggregatesOnly(true);

// From nothing to the first picture in the window: SDL and the window
// opened, the world window set, a page of text drawn and presented.
void SdlStartToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        auto device = openSdl(state);
        if (!device) return;
        Services s(*device);
        s.openGraphicsScreen();
        setProgramWindow(s);
        for (int row = 3; row <= 25; ++row) {
            s.moveCursor(row, 1);
            s.printText("Bewegende lichtklokken als stralen in 2D-ruimte en kegels in 3D-ruimtetijd", true);
        }
        device->present();
        state.PauseTiming();
        device.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SdlStartToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(10);

// 2000 paced frames of the default cycle's work: 4.0 s of wall time whatever
// the machine, with the processor mostly asleep.
void SdlPacedDefaultCycle(benchmark::State& state) {
    auto device = openSdl(state);
    if (!device) return;
    Services s(*device);
    s.openGraphicsScreen();
    setProgramWindow(s);
    for (auto _ : state) {
        for (int k = 0; k < 2000; ++k) {
            s.waitForNextFrame();
            frame(s, k);
        }
    }
}
BENCHMARK(SdlPacedDefaultCycle)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The program's first default cycle on the headless device: every 8 frames
// (one refresh) the pixels its damage would present against the pixels that
// changed.
void HeadlessPresentedPerChanged(benchmark::State& state) {
    double presented = 0, changed = 0;
    for (auto _ : state) {
        HeadlessDevice device;
        Services s(device);
        Program p(s);
        device.onPoll = [&] { device.press(KeyText(keyF1)); };
        p.startUp();
        Canvas& canvas = const_cast<Canvas&>(s.canvas());
        std::vector<std::uint8_t> shown(canvas.row(0), canvas.row(0) + screenWidth * screenHeight);
        std::vector<PixelRect> damage;
        int frames = 0;
        canvas.discardDamage();
        device.onPoll = [&] {
            if (++frames % 8 != 0) return;
            canvas.takeDamage(damage);
            for (const PixelRect& r : damage) presented += double(r.right - r.left + 1) * (r.bottom - r.top + 1);
            const std::uint8_t* now = canvas.row(0);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                changed += shown[i] != now[i];
                shown[i] = now[i];
            }
        };
        drawCycleStart(p);
        canvas.takeDamage(damage);  // the cycle's start is presented whole
        std::memcpy(shown.data(), canvas.row(0), shown.size());
        p.runTimeLoop();
    }
    state.counters["presented_per_changed"] = changed > 0 ? presented / changed : 0;
}
BENCHMARK(HeadlessPresentedPerChanged)->Unit(benchmark::kMillisecond)->Iterations(1);

// The real program's default cycles in the window, start to start, after the
// first: 2000 frames of 2 ms each.
void SdlProgramCycle(benchmark::State& state) {
    auto device = openSdl(state);
    if (!device) return;
    Services s(*device);
    Program p(s);
    for (int page = 0; page < 2; ++page) {  // leave both start pages
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_F1;
        SDL_PushEvent(&e);
    }
    p.startUp();
    for (auto _ : state) {
        state.PauseTiming();
        runCycle(p);
        state.ResumeTiming();
        runCycle(p);
        runCycle(p);
    }
}
BENCHMARK(SdlProgramCycle)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, [](const bench::Figures& f, const bench::Row& row) {
        if (f.has("Sdl/Frame_min") && f.has("BareStoresOfAFrame_min")) {
            row("zeltravdos frame over bare stores of its pixels, best of 9 each",
                f.seconds("Sdl/Frame_min") / f.seconds("BareStoresOfAFrame_min"), "x", bench::noTarget);
        }
        if (f.has("Sdl/FrameOverBareStores.ratio")) {
            row("zeltravdos frame over bare stores of its pixels, median of interleaved pairs",
                f.counter("Sdl/FrameOverBareStores.ratio"), "x", bench::noTarget);
        }
        if (f.has("HeadlessPresentedPerChanged.presented_per_changed")) {
            row("zeltravdos pixels presented per pixel changed, a refresh",
                f.counter("HeadlessPresentedPerChanged.presented_per_changed"), "x", 4);
        }
        // A frame recorded, against one not recorded and against one of
        // a recording of every frame. A GIF delay counts whole centiseconds
        // of 2 cs at least: pictures come 10 frames apart at most, so
        // `record ... 8`'s, 16 apart, cost 10/16 of those at the least.
        const auto recorded = [&](int every) {
            const std::string name = "HeadlessRecordedCycle/" + std::to_string(every) + "_min.frame_seconds";
            return f.has(name) ? f.counter(name) : -1.0;
        };
        if (recorded(0) > 0 && recorded(-1) > 0 && recorded(1) > 0 && recorded(8) > 0) {
            row("zeltravdos-headless, a recorded frame that makes no picture over a frame not recorded, best of 9 each",
                recorded(-1) / recorded(0), "x", 1.1);
            row("zeltravdos-headless, a frame of record ... 8 over one of record ... 1, best of 9 each",
                recorded(8) / recorded(1), "x", 0.85);
        }
        if (f.has("SdlProgramCycle")) {
            row("zeltravdos default cycle, off 4.00 s by", std::abs(f.seconds("SdlProgramCycle") / 2 - 4) / 4 * 100, "%", 1);
        }
    });
}
