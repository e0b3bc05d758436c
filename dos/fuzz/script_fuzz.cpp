// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Scripts for the headless runner: parsed, and when they parse, run twice.
// Both runs must end the same way on the same picture. Shots and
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
#include "app/headless/script.h"

using namespace zeltravdos;
using namespace zeltravdos::headless;

namespace {

// A script that grants more polls than this is not run: the runner would
// only take longer over the same code.
constexpr std::int64_t pollBudget = 2000;

std::string scratch;

void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

struct Result {
    bool error = false;
    int errorLine = 0;
    Outcome outcome;
    std::unique_ptr<Runner> runner;
};

Result runOnce(const std::vector<Command>& script) {
    Result r;
    r.runner = std::make_unique<Runner>(script);
    try {
        r.outcome = r.runner->run();
    } catch (const ScriptError& e) {
        r.error = true;
        r.errorLine = e.line();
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
    if (polls > pollBudget) return 0;

    const Result first = runOnce(script);
    const Result second = runOnce(script);
    if (first.error != second.error || first.errorLine != second.errorLine ||
        first.outcome.ended != second.outcome.ended || first.outcome.polls != second.outcome.polls ||
        first.outcome.beeps != second.outcome.beeps ||
        !samePicture(first.runner->services().canvas(), second.runner->services().canvas())) {
        std::fprintf(stderr, "script_fuzz: two runs of one script differ\n");
        std::abort();
    }
    if (first.outcome.polls > polls) {
        std::fprintf(stderr, "script_fuzz: %lld polls run, %lld granted\n", static_cast<long long>(first.outcome.polls),
                     static_cast<long long>(polls));
        std::abort();
    }
    return 0;
}
