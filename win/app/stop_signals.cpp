// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace zeltrav4 {
namespace {

// Turns SIGTERM and SIGINT into a call on Qt's event loop: the handler writes a byte to a pipe,
// and a notifier drains it and runs the stop function. stopPipe links the two; while it is -1, a
// handled signal ends the process at once.
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");
// The write end of the pipe the event loop watches; -1 while there is none.
std::atomic<int> stopPipe{-1};

extern "C" void onStopSignal(int signal) {
    const int fd = stopPipe.load();
    if (fd < 0) _exit(0);  // asked to end before there is a window to close
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = write(fd, &byte, 1);  // a full pipe already holds a stop
    errno = saved;
}

}  // namespace

void installStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : {SIGTERM, SIGINT}) {
        struct sigaction previous {};
        sigaction(s, nullptr, &previous);
        // A signal the process inherited as ignored stays ignored.
        if (previous.sa_handler != SIG_IGN) sigaction(s, &action, nullptr);
    }
}

StopSignals::StopSignals(std::function<void()> stop) : stop_(std::move(stop)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot create a pipe");
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Emptied fully, or the notifier would fire again; signals waiting together give one stop.
        while (read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        stop_();
    });
    // Stored last, once the notifier can act on a byte.
    stopPipe.store(pipe_[1]);
}

StopSignals::~StopSignals() {
    // Cleared first, so that a later signal exits instead of writing to a closed descriptor.
    stopPipe.store(-1);
    delete notifier_;
    close(pipe_[0]);
    close(pipe_[1]);
}

}  // namespace zeltrav4
