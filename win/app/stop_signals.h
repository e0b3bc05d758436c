// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zeltrav4 {

// From now on SIGTERM and SIGINT, a requested end, end the process at once
// with exit code 0 (a signal already ignored stays ignored), until a
// StopSignals exists.
void installStopSignals();

// While it exists, SIGTERM and SIGINT call `stop` from the event loop instead.
class StopSignals : public QObject {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> stop_;
};

}  // namespace zeltrav4
