// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace zeltravdos::stopSignals {
namespace {

// Ends the process at once on SIGTERM or SIGINT until deferToCleanEnd() is called; after that a
// signal only sets a flag and makes a pipe readable, for the program to notice.
static_assert(std::atomic<bool>::is_always_lock_free, "read inside a signal handler");
std::atomic<bool> deferred{false};
std::atomic<bool> stopRequested{false};
// Read end [0] and write end [1] of the pipe a stop request writes a byte to.
int wakePipe[2] = {-1, -1};

extern "C" void onStopSignal(int) {
    if (!deferred.load()) _exit(0);  // asked to end before there is anything to end cleanly
    stopRequested.store(true);
    if (wakePipe[1] >= 0) {
        static constexpr char byte = 1;
        [[maybe_unused]] const auto written = write(wakePipe[1], &byte, 1);
    }
}

}  // namespace

void install() {
    // A repeated call keeps the existing pipe.
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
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

int wakeDescriptor() { return wakePipe[0]; }

}  // namespace zeltravdos::stopSignals
