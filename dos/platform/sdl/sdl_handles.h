// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zeltravdos::sdl {

// An SDL call that failed, with SDL's own error text.
class Error : public std::runtime_error {
public:
    // SDL's error text is read while the exception is being built, so throw it straight after the
    // failed call, before another SDL call can replace the text.
    explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

// Passes a good handle straight through, so a creating call can be wrapped where its result is
// used. It takes no ownership.
template <typename T>
T* check(T* handle, const char* what) {
    if (!handle) throw Error(what);
    return handle;
}

// One initialised SDL subsystem, quit again on destruction.
class Subsystem {
public:
    explicit Subsystem(Uint32 flags) : flags_(flags) {
        // A throw here means the destructor never runs, so only a successful initialisation is
        // matched by a quit.
        if (SDL_InitSubSystem(flags) != 0) throw Error("SDL_InitSubSystem");
    }
    ~Subsystem() { SDL_QuitSubSystem(flags_); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 flags_;
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An open audio device; 0 means none.
class AudioDevice {
public:
    AudioDevice() = default;
    explicit AudioDevice(SDL_AudioDeviceID id) : id_(id) {}
    ~AudioDevice() {
        if (id_ != 0) SDL_CloseAudioDevice(id_);
    }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    // Swaps instead of closing: the device held before moves into the other object and closes when
    // that one is destroyed, which for a temporary is the end of the statement.
    AudioDevice& operator=(AudioDevice&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    SDL_AudioDeviceID id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace zeltravdos::sdl
