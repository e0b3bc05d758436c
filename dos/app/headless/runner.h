// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/headless/script.h"
#include "export/recording.h"
#include "platform/headless/headless_device.h"
#include "platform/services.h"
#include "scene/program.h"
#include "scene/start_settings.h"

namespace zeltravdos::headless {

// What a run came to.
struct Outcome {
    bool ended = false;  // the program ended by itself
    int exitCode = -1;   // its exit code, when it ended
    std::int64_t polls = 0;
    std::int64_t beeps = 0;
};

// Runs the program on a headless device inside its own key polls and waits:
// a poll runs commands until `polls N` grants it, each poll uses one grant;
// a wait runs commands until `key` or `press`. `record` grants its frames as
// polls and records them. At the end of the script the program is stopped;
// `device` and `services` may be read afterwards.
class Runner {
public:
    explicit Runner(std::vector<Command> script, StartSettings settings = {},
                    PaletteChoice palette = PaletteChoice::standaard);

    Outcome run();
    // Called at the start of every poll, before the script's commands: a seam for tests.
    std::function<void()> pollObserver;
    const HeadlessDevice& device() const { return device_; }
    const Services& services() const { return services_; }
    const Program& program() const { return program_; }

private:
    struct EndOfScript {};
    void beforePoll();
    void duringWait();
    void execute(const Command& c);
    [[noreturn]] void recordingCutShort(const char* how);

    std::vector<Command> script_;
    std::size_t next_ = 0;
    std::int64_t granted_ = 0;
    std::unique_ptr<Recording> recording_;
    const Command* recordCommand_ = nullptr;  // the command of recording_
    HeadlessDevice device_;
    Services services_{device_};
    Program program_{services_};
};

}  // namespace zeltravdos::headless
