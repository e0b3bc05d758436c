// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The console's report, with each benchmark's real time (seconds an
// iteration) and counters kept by the benchmark's name without its settings,
// so that the figures of the run become rows of `make bench`'s table.
class Figures : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            std::string name = plainName(r.run_name.str());
            if (r.run_type == Run::RT_Aggregate) name += "_" + r.aggregate_name;
            seconds_[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            for (const auto& [counter, value] : r.counters) counters_[name + "." + counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool has(const std::string& name) const { return seconds_.count(name) || counters_.count(name); }
    double seconds(const std::string& name) const { return seconds_.at(name); }
    double counter(const std::string& name) const { return counters_.at(name); }

private:
    // The name without the run's settings ("/iterations:1", "/real_time").
    static std::string plainName(const std::string& full) {
        std::string name;
        for (std::size_t at = 0; at <= full.size();) {
            const std::size_t end = std::min(full.find('/', at), full.size());
            const std::string part = full.substr(at, end - at);
            if (part.find(':') == std::string::npos && part != "real_time") name += (name.empty() ? "" : "/") + part;
            at = end + 1;
        }
        return name;
    }
    std::map<std::string, double> seconds_;
    std::map<std::string, double> counters_;
};

// A time compared with a limit case in the same run: the best of several
// repetitions of each, reported as NAME_min, since a busy machine only ever
// adds time to either.
// Use: BENCHMARK(...)->Apply(bench::bestOfRepetitions).
inline double smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
inline void bestOfRepetitions(benchmark::internal::Benchmark* b) {
    b->Repetitions(9)->MinTime(0.1)->ComputeStatistics("min", smallest)->ReportAggregatesOnly(true);
}

// The cost of `a` over that of `b`, taken in turns in one loop (a batch of
// each an iteration), so that both see the same state of a busy machine:
// the median of the iterations' ratios, as the counter "ratio".
template <typename A, typename B>
void interleavedRatio(benchmark::State& state, A&& a, B&& b, int batch = 64) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) a();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) b();
        const auto t2 = Clock::now();
        if (t2 > t1) ratios.push_back(std::chrono::duration<double>(t1 - t0) / std::chrono::duration<double>(t2 - t1));
    }
    if (ratios.empty()) return;
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}

// One row: a figure whose target is figure <= limit, in the format of
// bench/table.sh; a figure shown for comparison only has the limit noTarget.
inline constexpr double noTarget = -1;
struct Row {
    std::function<void(const std::string& metric, double figure, const char* unit, double limit, const std::string& spread)>
        write;
    // SPREAD, "LOW-HIGH": the range of the turns a median figure was taken from.
    void operator()(const std::string& metric, double figure, const char* unit, double limit,
                    const std::string& spread = {}) const {
        write(metric, figure, unit, limit, spread);
    }
};

// Runs the benchmarks asked for, then hands `rows` the figures and a writer
// to $ZELTRAV_BENCH_ROWS (standard output without it).
inline int runAndReport(int argc, char** argv, const std::function<void(const Figures&, const Row&)>& rows) {
    benchmark::Initialize(&argc, argv);
    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    const char* path = std::getenv("ZELTRAV_BENCH_ROWS");
    std::ofstream file;
    if (path) file.open(path, std::ios::app);
    std::ostream& out = path ? file : std::cout;
    rows(figures, Row{[&](const std::string& metric, double figure, const char* unit, double limit, const std::string& spread) {
        out << metric << '\t' << figure << '\t' << unit << '\t';
        if (limit == noTarget) out << '-';
        else out << limit;
        out << '\t' << spread << '\n';
    }});
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
