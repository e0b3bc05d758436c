// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace zeltravdos {

// The limit beep as a square wave on the default audio device, a silent
// one without a device. SDL's audio subsystem exists only from a beep until
// its device closes a second later, and once at the start, to learn whether
// there is a sound device: while initialised it keeps a thread of its own
// (ALSA's device watch wakes ten times a second), and an open device wakes
// the process for every buffer, silent or not. Made after SDL's video:
// without a sound server a combined start can fail as a whole.
class SdlAudio {
public:
    using Clock = std::chrono::steady_clock;

    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether there is a sound device (there was one at the start).
    bool exists() const { return rate_ != 0; }
    // Why there is no sound device (SDL's words); empty when there is one.
    const std::string& problem() const { return problem_; }
    // Queues the beep, opening the device if it is closed; returns at once.
    void beep();
    // When the open device is to close; none while it is closed.
    std::optional<Clock::time_point> closesAt() const;
    // Closes the device once its time has come: its owner looks in often
    // enough (it pumps its events every few milliseconds, and ends its sleeps
    // by closesAt).
    void closeIfDue();

private:
    bool open();
    // Hands the open audio (device and subsystem) to a thread that closes
    // it: closing waits for SDL's audio threads to notice, up to a tenth of
    // a second, which the picture and the keys should not.
    void close();

    struct OpenAudio {
        sdl::Subsystem subsystem{SDL_INIT_AUDIO};
        sdl::AudioDevice device;
    };
    std::unique_ptr<OpenAudio> open_;
    std::thread closer_;
    int rate_ = 0;
    std::string problem_;
    std::vector<std::int16_t> tone_;
    Clock::time_point closeAt_{};
};

}  // namespace zeltravdos
