// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/sdl/sdl_device.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "platform/errors.h"
#include "platform/pc_keys.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/stop_signals.h"
#include "platform/tone.h"

namespace zeltravdos {
namespace {

using namespace std::chrono_literals;

constexpr auto pumpInterval = 1ms;
// Polls come one a frame after a wait, which has pumped and presented, or in
// bursts of frames that fell due; a burst looks at the clock (a good part of
// a frame's time) once in this many polls, a few microseconds apart.
constexpr int pollsPerClockReading = 8;
constexpr std::chrono::microseconds refreshPeriod{16667};  // one refresh of a 60 Hz display
// The animation's pace: one frame every 2 ms, so a default cycle of 2000
// frames lasts 4 s on any machine.
constexpr auto framePeriod = 2ms;
// A frame this late follows a pause (a key wait, a text page): start afresh
// instead of rushing to catch up.
constexpr auto frameResync = 50ms;
// Unseen, the frames are drawn in batches this far apart: five wake-ups a second.
constexpr auto unseenBatch = 200ms;
// Without a display connection to wait on, a wait looks at the keyboard this often.
constexpr auto keyWaitPause = 10ms;
// A wait on the display connection looks at the keyboard at least this often.
constexpr auto keyWaitLimit = 1s;

// The local time of day: hundredths since midnight, and how far into the
// current hundredth.
struct TimeOfDay {
    std::int32_t hundredths;
    std::chrono::nanoseconds intoHundredth;
};
TimeOfDay localTimeOfDay() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_hour * 360000 + local.tm_min * 6000 + std::min(local.tm_sec, 59) * 100 +
                static_cast<std::int32_t>(now.tv_nsec / 10000000),
            std::chrono::nanoseconds(now.tv_nsec % 10000000)};
}

}  // namespace

void SdlDevice::showScreen(Canvas& canvas) {
    if (!window_.isOpen()) {
        window_.open();
        visibility_.watch(window_.get());
        SDL_StartTextInput();
        stopSignals::deferToCleanEnd();
    }
    window_.show(canvas);
    present();
}

void SdlDevice::present() {
    if (!window_.isOpen() || !window_.hasCanvas() || !visibility_.onScreen()) return;
    lastPresent_ = Clock::now();
    if (window_.present() && onShown) onShown(window_.width(), window_.height());
}

void SdlDevice::settlePendingKey() {
    if (pending_.active && !pending_.dropText) keys_.push(std::move(pending_.fallback));
    pending_ = {};
}

void SdlDevice::handle(const SDL_Event& event) {
    if (visibility_.handle(event)) window_.exposed();  // back in view: the whole picture as it stands now
    switch (event.type) {
        case SDL_QUIT:
            if (!closeAsked_) throw DisplayLost("the connection to it ended");
            throw ProgramEnd{0};
        case SDL_KEYDOWN: {
            settlePendingKey();
            const SDL_Keysym& k = event.key.keysym;
            if ((k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER) && (k.mod & KMOD_ALT)) {
                if (!event.key.repeat) window_.toggleFullScreen();
                pending_ = {true, true, {}};  // Alt+Enter is the window's, not the program's
                return;
            }
            ++keyDowns_;
            sdl::KeyDown meaning = sdl::interpretKeyDown(k.scancode, k.mod);
            switch (meaning.kind) {
                case sdl::KeyDown::Kind::none: break;
                case sdl::KeyDown::Kind::immediate:
                    keys_.push(std::move(meaning.text));
                    pending_ = {true, true, {}};
                    break;
                case sdl::KeyDown::Kind::awaitText:
                    pending_ = {true, false, std::move(meaning.text)};
                    break;
            }
            return;
        }
        case SDL_TEXTINPUT: {
            const bool drop = pending_.active && pending_.dropText;
            pending_ = {};
            if (drop) return;
            for (const char c : pc::cp437FromUtf8(event.text.text)) keys_.push(KeyText(1, c));
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
                window_.resized();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                window_.exposed();
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closeAsked_ = true;
            }
            return;
        default:
            return;
    }
}

void SdlDevice::pumpEvents() {
    nextPump_ = Clock::now() + pumpInterval;
    if (stopSignals::requested()) throw ProgramEnd{0};
    audio_.closeIfDue();
    // SDL_PollEvent reads the connection again for every event it returns.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
    // A key's text input arrives with its key-down; a press without one has none.
    settlePendingKey();
}

KeyText SdlDevice::pollKey() {
    if (++pollsUnclocked_ >= pollsPerClockReading) {
        pollsUnclocked_ = 0;
        const Clock::time_point now = Clock::now();
        if (now >= nextPump_) pumpEvents();
        // While the animation runs, its frame waits present; other loops that poll get theirs here.
        const bool animating = now - lastFrameWait_ <= frameResync;
        if (window_.stale() || (!animating && now - lastPresent_ >= refreshPeriod)) present();
    }
    if (keys_.empty()) return {};
    answerPending_ = true;
    return keys_.pop();
}

void SdlDevice::catchUp() {
    for (;;) {
        present();
        pumpEvents();
        if (!window_.isOpen() || !visibility_.onScreen() || !window_.due()) return;
    }
}

// Not SDL_WaitEventTimeout: an event that arrives during it makes SDL wake
// the wait with a message to the window over a second X connection, and when
// that event closes the window, the window can be gone before the server
// takes the message; Xlib then ends the process on the BadWindow error. A
// sleep on the connection's descriptor sends nothing.
//
// Whether the sleep ended for something only a pump takes in: the display,
// a stop signal or the sound device's closing time. A sleep to its end with
// the connection silent leaves nothing unread, as a pump would.
bool SdlDevice::sleepUntilEvent(Clock::time_point until) {
    const std::optional<Clock::time_point> audioCloses = audio_.closesAt();
    const bool audioDue = audioCloses && *audioCloses <= until;
    if (audioDue) until = *audioCloses;
    const Clock::time_point now = Clock::now();
    if (until <= now) return audioDue;
    const int displayFd = window_.displayDescriptor();
    if (displayFd < 0) {
        std::this_thread::sleep_until(std::min(until, now + keyWaitPause));
        return true;
    }
    pollfd watched[2] = {{displayFd, POLLIN, 0}, {stopSignals::wakeDescriptor(), POLLIN, 0}};
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now);
    const timespec limit{static_cast<time_t>(wait.count() / 1000000000), static_cast<long>(wait.count() % 1000000000)};
    if (ppoll(watched, watched[1].fd >= 0 ? 2 : 1, &limit, nullptr) != 0 || audioDue) return true;
    nextPump_ = Clock::now() + pumpInterval;
    return false;
}

void SdlDevice::waitForKeyPress() {
    catchUp();
    const std::int64_t before = keyDowns_;
    while (keyDowns_ == before) {
        sleepUntilEvent(Clock::now() + keyWaitLimit);
        catchUp();
    }
}

void SdlDevice::idleUntil(std::int32_t timeOfDay) {
    catchUp();
    if (!keys_.empty()) return;
    const TimeOfDay now = localTimeOfDay();
    constexpr std::int32_t hundredthsPerDay = 8640000;
    const std::int32_t ahead = ((timeOfDay - now.hundredths) % hundredthsPerDay + hundredthsPerDay) % hundredthsPerDay;
    // Ahead by more than half a day: the time has passed.
    const std::int32_t hundredths = ahead == 0 || ahead > hundredthsPerDay / 2 ? 1 : ahead;
    const std::int64_t before = keyDowns_;
    const Clock::time_point until = Clock::now() + hundredths * 10ms - now.intoHundredth;
    while (keyDowns_ == before && keys_.empty() && Clock::now() < until) {
        sleepUntilEvent(until);
        catchUp();
    }
}

// The frames that fell due while the process slept are drawn back to back;
// then what they changed goes to the window, once per 16.7 ms refresh period (at
// once after a key, so that the answer shows without waiting), and the
// process sleeps until the next refresh, or a key. Unseen, the window is
// given nothing and the sleeps last a batch of frames.
void SdlDevice::waitForNextFrame() {
    const Clock::time_point now = Clock::now();
    if (now - std::max(nextFrame_, owedUntil_) > frameResync) nextFrame_ = now;
    if (now < nextFrame_) {
        if (now >= nextRefresh_ || answerPending_) {
            catchUp();
            answerPending_ = false;
            if (now >= nextRefresh_) nextRefresh_ = now + (visibility_.onScreen() ? refreshPeriod : unseenBatch);
        }
        const bool seen = visibility_.onScreen();
        const Clock::time_point wake = std::max(nextFrame_, nextRefresh_);
        while (keys_.empty() && Clock::now() < wake) {
            if (!sleepUntilEvent(wake)) continue;
            pumpEvents();
            if (window_.stale()) {
                present();
                pumpEvents();
            }
            if (!seen && visibility_.onScreen()) {  // back in view: the batch ends, the refreshes resume
                nextRefresh_ = Clock::now();
                break;
            }
        }
        owedUntil_ = std::min(wake, Clock::now());
    }
    nextFrame_ += framePeriod;
    lastFrameWait_ = Clock::now();
}

std::int32_t SdlDevice::hundredthsSinceMidnight() { return localTimeOfDay().hundredths; }

void SdlDevice::playLimitTone() {
    present();
    const Clock::time_point end = Clock::now() + limitToneLength;
    audio_.beep();
    std::this_thread::sleep_until(end);
}

}  // namespace zeltravdos
