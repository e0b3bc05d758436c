// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/sdl/sdl_audio.h"

#include <alsa/asoundlib.h>

#include "platform/tone.h"

namespace zeltravdos {
namespace {

using namespace std::chrono_literals;

// The device stays open this long after a beep, then closes.
constexpr auto linger = 1s;

// ALSA reports each failed step of opening a device on standard error:
// eight lines on a machine without a sound card. The program reports a
// missing sound device in one line of its own instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlAudio::SdlAudio() {
    snd_lib_error_set_handler(ignoreAlsaError);
    if (open()) {
        closeAt_ = Clock::now() + linger;
    } else {
        close();
    }
}

bool SdlAudio::open() {
    if (closer_.joinable()) closer_.join();  // SDL's audio is started only once the last one ended
    try {
        open_ = std::make_unique<OpenAudio>();
    } catch (const sdl::Error& e) {
        problem_ = e.what();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    open_->device = sdl::AudioDevice(SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE));
    if (!open_->device) {
        problem_ = SDL_GetError();
        return false;
    }
    problem_.clear();
    if (have.freq != rate_) {
        rate_ = have.freq;
        tone_ = limitToneSamples(rate_);
    }
    SDL_PauseAudioDevice(open_->device.id(), 0);
    return true;
}

// The closing thread is the only other one that calls SDL, and only into
// its audio: every other start or end of SDL's audio waits for it, and the
// owner ends this before SDL's video.
void SdlAudio::close() {
    if (!open_) return;
    if (closer_.joinable()) closer_.join();
    closer_ = std::thread([audio = std::move(open_)]() mutable { audio.reset(); });
}

SdlAudio::~SdlAudio() {
    if (closer_.joinable()) closer_.join();
    open_.reset();
}

void SdlAudio::beep() {
    const Clock::time_point end = Clock::now() + limitToneLength;
    if (!exists() || (!open_ && !open())) return;
    closeAt_ = end + linger;
    SDL_QueueAudio(open_->device.id(), tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
}

std::optional<SdlAudio::Clock::time_point> SdlAudio::closesAt() const {
    if (!open_) return std::nullopt;
    return closeAt_;
}

void SdlAudio::closeIfDue() {
    if (open_ && Clock::now() >= closeAt_) close();
}

}  // namespace zeltravdos
