// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Scripts for the headless runner: parsed, and when they parse, run twice,
// up to a budget of polls. Both runs must end the same way on the same picture. Shots and
// recordings are written into a scratch folder of this process, whatever
// name the script gives.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/errors.h"
#include "app/headless/runner.h"
#include "app/headless/script.h"

using namespace zeltravdos;
using namespace zeltravdos::headless;

namespace {

// A run is cut off after this many polls: more would only take longer over
// the same code. It still runs every command up to there, a record of a
// huge count of frames too.
constexpr std::int64_t pollBudget = 2000;
struct OverBudget {};

std::string scratch;

void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

struct Result {
    bool error = false;
    std::int64_t errorLine = 0;
    bool overBudget = false;
    Outcome outcome;
    std::unique_ptr<Runner> runner;
};

Result runOnce(const std::vector<Command>& script) {
    Result r;
    r.runner = std::make_unique<Runner>(script);
    std::int64_t polls = 0;
    r.runner->pollObserver = [&polls] {
        if (++polls > pollBudget) throw OverBudget{};
    };
    try {
        r.outcome = r.runner->run();
    } catch (const ScriptError& e) {
        r.error = true;
        r.errorLine = e.line();
    } catch (const OverBudget&) {
        r.overBudget = true;
        r.outcome.polls = r.runner->device().polls();
        r.outcome.beeps = r.runner->device().beeps();
    }
    return r;
}

bool samePicture(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "zeltrav-script-fuzz-XXXXXX";
    std::string name = base.string();
    if (!mkdtemp(name.data())) {
        std::perror("script_fuzz: mkdtemp");
        std::abort();
    }
    scratch = name;
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<Command> script;
    try {
        script = parseScript(in);
    } catch (const ScriptError& e) {
        if (e.line() < 1) std::abort();
        return 0;
    }
    std::int64_t polls = 0;
    for (Command& c : script) {
        if (c.kind == Command::Kind::polls || c.kind == Command::Kind::record) polls = std::min(polls + std::min(c.polls, pollBudget + 1), pollBudget + 1);
        if (c.kind == Command::Kind::shot) c.file = scratch + "/shot.png";
        if (c.kind == Command::Kind::record) c.file = scratch + "/record.gif";
    }

    const Result first = runOnce(script);
    const Result second = runOnce(script);
    if (first.error != second.error || first.errorLine != second.errorLine || first.overBudget != second.overBudget ||
        first.outcome.ended != second.outcome.ended || first.outcome.polls != second.outcome.polls ||
        first.outcome.beeps != second.outcome.beeps ||
        !samePicture(first.runner->services().canvas(), second.runner->services().canvas())) {
        std::fprintf(stderr, "script_fuzz: two runs of one script differ\n");
        std::abort();
    }
    // Granted polls count up to one past the budget; a run cut off has had that many.
    if (first.outcome.polls > polls || (first.overBudget && polls <= pollBudget)) {
        std::fprintf(stderr, "script_fuzz: %lld polls run, %lld granted\n", static_cast<long long>(first.outcome.polls),
                     static_cast<long long>(polls));
        std::abort();
    }
    return 0;
}
