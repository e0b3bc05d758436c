// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace zeltravdos::stopSignals {
namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "read inside a signal handler");
std::atomic<bool> deferred{false};
std::atomic<bool> stopRequested{false};

extern "C" void onStopSignal(int signal) {
    if (!deferred.load()) _exit(128 + signal);
    stopRequested.store(true);
}

}  // namespace

void install() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int s : {SIGTERM, SIGINT}) {
        struct sigaction previous {};
        sigaction(s, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) sigaction(s, &action, nullptr);
    }
}

void deferToCleanEnd() { deferred.store(true); }

bool requested() { return stopRequested.load(); }

}  // namespace zeltravdos::stopSignals
