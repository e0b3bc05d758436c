// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/sdl/sdl_device.h"

#include <SDL_syswm.h>
#include <alsa/asoundlib.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

#include "platform/errors.h"
#include "platform/pc_keys.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/stop_signals.h"
#include "platform/tone.h"
#include "platform/sdl/window_icon.h"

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
constexpr auto idlePause = 1ms;
// Without a display connection to wait on, a wait looks at the keyboard this often.
constexpr auto keyWaitPause = 10ms;
// A wait on the display connection looks at the keyboard at least this often.
constexpr auto keyWaitLimit = 1s;
constexpr auto audioLinger = 1s;
constexpr int videoAttempts = 5;
constexpr auto videoRetryPause = 20ms;

int scaleFactor(int available, int needed) { return std::max(1, available / needed); }

// Which displays the environment names, for the message when none opens.
std::string unopenedDisplays() {
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const std::string xText = x ? "the X display \"" + std::string(x) + "\" named by DISPLAY" : "";
    const std::string waylandText =
        wayland ? "the Wayland display \"" + std::string(wayland) + "\" named by WAYLAND_DISPLAY" : "";
    if (x && wayland) return "neither " + xText + " nor " + waylandText + " could be opened";
    return (x ? xText : waylandText) + " could not be opened";
}

// ALSA reports each failed step of opening a device on standard error:
// eight lines on a machine without a sound card. The device reports a
// missing sound device in one line of its own instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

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

// SDL waits without a limit for the window manager to map a new window: a
// watch that ends the process with a message when the map takes too long.
class MapDeadline {
public:
    MapDeadline() : thread_([this] { watch(); }) {}
    ~MapDeadline() {
        {
            const std::lock_guard lock(mutex_);
            mapped_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    MapDeadline(const MapDeadline&) = delete;
    MapDeadline& operator=(const MapDeadline&) = delete;

private:
    static constexpr auto limit = 5s;
    void watch() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, limit, [this] { return mapped_; })) return;
        static constexpr char message[] = "zeltravdos: cannot show the window: the window manager did not map it within 5 s\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
        _exit(1);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool mapped_ = false;
    std::thread thread_;
};

}  // namespace

SdlDevice::SdlDevice() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (requested == nullptr && SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        throw NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (requested == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // nothing else could show a window
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGTERM and SIGINT are the program's
    // An X server may reset a connection that arrives right after another
    // one closed (seen with Xvfb): a few quick retries before giving up.
    for (int attempt = 1; !video_; ++attempt) {
        try {
            video_.emplace(SDL_INIT_VIDEO);
        } catch (const sdl::Error& e) {
            if (attempt == videoAttempts) throw NoDisplay(requested ? std::string(e.what()) : unopenedDisplays());
            std::this_thread::sleep_for(videoRetryPause);
        }
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (requested == nullptr && (driver == "offscreen" || driver == "dummy")) {
        throw NoDisplay(unopenedDisplays());  // SDL fell back to a driver that shows nothing
    }
    // On X11 the window surface, not a renderer: a software renderer's present
    // copies the whole window, while the surface takes just the changed
    // rectangle. Wayland has no such surface: SDL then draws it through a renderer.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    snd_lib_error_set_handler(ignoreAlsaError);
    // Audio on its own: without a sound server a combined start can fail as a whole.
    // Opened once to know whether the beep can sound, then only around a
    // beep. The first close waits for the device's thread: it comes after
    // the first picture, at a later look at the keyboard.
    try {
        audioSubsystem_.emplace(SDL_INIT_AUDIO);
        if (openAudio()) {
            audioCloseAt_ = Clock::now() + audioLinger;
        } else {
            audioProblem_ = SDL_GetError();
        }
    } catch (const sdl::Error& e) {
        audioProblem_ = e.what();
    }
}

bool SdlDevice::openAudio() {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    audio_ = sdl::AudioDevice(SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE));
    if (!audio_) return false;
    if (have.freq != audioRate_) {
        audioRate_ = have.freq;
        tone_ = limitToneSamples(audioRate_);
    }
    SDL_PauseAudioDevice(audio_.id(), 0);
    return true;
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::showScreen(Canvas& canvas) {
    canvas_ = &canvas;
    if (!window_) {
        SDL_Rect usable{0, 0, screenWidth, screenHeight};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        const int factor = std::min(scaleFactor(usable.w, screenWidth), scaleFactor(usable.h, screenHeight));
        {
            const MapDeadline deadline;
            window_.reset(sdl::check(SDL_CreateWindow("zeltravdos", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                      screenWidth * factor, screenHeight * factor,
                                                      SDL_WINDOW_RESIZABLE),
                                     "SDL_CreateWindow"));
        }
        setWindowIcon();
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window_.get(), &info) && info.subsystem == SDL_SYSWM_X11) {
            displayFd_ = ConnectionNumber(info.info.x11.display);
        }
        SDL_StartTextInput();
        stopSignals::deferToCleanEnd();
    }
    layoutStale_ = true;
    present();
}

void SdlDevice::setWindowIcon() {
    // SDL copies the pixels; the table itself stays read-only.
    const sdl::SurfacePtr icon(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(windowIconPixels), windowIconWidth, windowIconHeight, 32,
        windowIconWidth * 4, SDL_PIXELFORMAT_ARGB8888));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void SdlDevice::layOut() {
    surface_ = sdl::check(SDL_GetWindowSurface(window_.get()), "SDL_GetWindowSurface");
    const int w = surface_->w, h = surface_->h;
    if (surface_->format->BytesPerPixel != 4) {
        shadow_.reset(sdl::check(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                                 "SDL_CreateRGBSurfaceWithFormat"));
    } else {
        shadow_.reset();
    }
    SDL_Surface* target = shadow_ ? shadow_.get() : surface_;
    if (w >= screenWidth && h >= screenHeight) {
        const int factor = std::min(w / screenWidth, h / screenHeight);
        scaledWidth_ = screenWidth * factor;
        scaledHeight_ = screenHeight * factor;
    } else {  // smaller than the screen: shrink, nearest neighbour, 4:3 kept
        const double s = std::min(double(w) / screenWidth, double(h) / screenHeight);
        scaledWidth_ = std::max(1, int(screenWidth * s));
        scaledHeight_ = std::max(1, int(screenHeight * s));
    }
    offsetX_ = (w - scaledWidth_) / 2;
    offsetY_ = (h - scaledHeight_) / 2;
    sourceColumn_.resize(static_cast<std::size_t>(scaledWidth_));
    sourceRow_.resize(static_cast<std::size_t>(scaledHeight_));
    for (int x = 0; x < scaledWidth_; ++x) sourceColumn_[static_cast<std::size_t>(x)] = x * screenWidth / scaledWidth_;
    for (int y = 0; y < scaledHeight_; ++y) sourceRow_[static_cast<std::size_t>(y)] = y * screenHeight / scaledHeight_;
    for (int c = 0; c < colourCount; ++c) {
        const Rgb& rgb = vgaPalette[static_cast<std::size_t>(c)];
        mapped_[c] = SDL_MapRGB(target->format, rgb.r, rgb.g, rgb.b);
    }
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));  // the letterbox
    layoutStale_ = false;
    repaintAll_ = true;
}

// Scales the canvas rectangle r into the window surface; returns the window
// rectangle it covers.
SDL_Rect SdlDevice::paint(const PixelRect& r) {
    SDL_Surface* target = shadow_ ? shadow_.get() : surface_;
    // The scaled columns whose source column lies in r: ceil(l * sw / 640) up to ceil((r + 1) * sw / 640) - 1.
    const int x0 = (r.left * scaledWidth_ + screenWidth - 1) / screenWidth;
    const int x1 = ((r.right + 1) * scaledWidth_ + screenWidth - 1) / screenWidth;
    const int y0 = (r.top * scaledHeight_ + screenHeight - 1) / screenHeight;
    const int y1 = ((r.bottom + 1) * scaledHeight_ + screenHeight - 1) / screenHeight;
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    for (int y = y0; y < y1; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y + offsetY_) * target->pitch) + offsetX_;
        const int sourceY = sourceRow_[static_cast<std::size_t>(y)];
        if (y > y0 && sourceRow_[static_cast<std::size_t>(y - 1)] == sourceY) {  // a scaled-up row: a copy of the one above
            std::memcpy(out + x0, reinterpret_cast<std::uint8_t*>(out) - target->pitch + x0 * 4, static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        const std::uint8_t* source = canvas_->row(sourceY);
        for (int x = x0; x < x1; ++x) out[x] = mapped_[source[sourceColumn_[static_cast<std::size_t>(x)]]];
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_Rect changed{x0 + offsetX_, y0 + offsetY_, x1 - x0, y1 - y0};
    if (shadow_) {
        SDL_Rect from = changed, to = changed;
        SDL_BlitSurface(shadow_.get(), &from, surface_, &to);
    }
    return changed;
}

void SdlDevice::present() {
    if (!window_ || !canvas_) return;
    lastPresent_ = Clock::now();
    if (layoutStale_) layOut();
    if (repaintAll_) {
        canvas_->discardDamage();
        paint(PixelRect::whole());
        if (shadow_) SDL_BlitSurface(shadow_.get(), nullptr, surface_, nullptr);  // the letterbox too
        SDL_UpdateWindowSurface(window_.get());
        repaintAll_ = false;
        if (onShown) onShown(surface_->w, surface_->h);
    } else {
        canvas_->takeDamage(damage_);
        if (damage_.empty()) return;
        changed_.clear();
        for (const PixelRect& r : damage_) {
            const SDL_Rect w = paint(r);
            if (w.w > 0) changed_.push_back(w);
        }
        if (!changed_.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), changed_.data(), int(changed_.size()));
    }
}

void SdlDevice::settlePendingKey() {
    if (pending_.active && !pending_.dropText) keys_.push(std::move(pending_.fallback));
    pending_ = {};
}

void SdlDevice::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            throw ProgramEnd{0};
        case SDL_KEYDOWN: {
            settlePendingKey();
            const SDL_Keysym& k = event.key.keysym;
            if ((k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER) && (k.mod & KMOD_ALT)) {
                if (!event.key.repeat) {
                    const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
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
                layoutStale_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                repaintAll_ = true;
            }
            return;
        default:
            return;
    }
}

void SdlDevice::pumpEvents() {
    nextPump_ = Clock::now() + pumpInterval;
    if (stopSignals::requested()) throw ProgramEnd{0};
    if (audio_ && Clock::now() >= audioCloseAt_) audio_ = sdl::AudioDevice();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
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
        if (layoutStale_ || repaintAll_ || (!animating && now - lastPresent_ >= refreshPeriod)) present();
    }
    if (keys_.empty()) return {};
    answerPending_ = true;
    return keys_.pop();
}

void SdlDevice::catchUp() {
    for (;;) {
        present();
        pumpEvents();
        if (!window_ || !canvas_ || !(layoutStale_ || repaintAll_ || canvas_->damaged())) return;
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
    const bool audioDue = audio_ && audioCloseAt_ <= until;
    if (audioDue) until = audioCloseAt_;
    const Clock::time_point now = Clock::now();
    if (until <= now) return audioDue;
    if (displayFd_ < 0) {
        std::this_thread::sleep_until(std::min(until, now + keyWaitPause));
        return true;
    }
    pollfd watched[2] = {{displayFd_, POLLIN, 0}, {stopSignals::wakeDescriptor(), POLLIN, 0}};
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
// process sleeps until the next refresh, or a key.
void SdlDevice::waitForNextFrame() {
    const Clock::time_point now = Clock::now();
    lastFrameWait_ = now;
    if (now - nextFrame_ > frameResync) nextFrame_ = now;
    if (now < nextFrame_) {
        if (now >= nextRefresh_ || answerPending_) {
            catchUp();
            answerPending_ = false;
            if (now >= nextRefresh_) nextRefresh_ = now + refreshPeriod;
        }
        const Clock::time_point wake = std::max(nextFrame_, nextRefresh_);
        while (keys_.empty() && Clock::now() < wake) {
            if (!sleepUntilEvent(wake)) continue;
            pumpEvents();
            if (layoutStale_ || repaintAll_) {
                present();
                pumpEvents();
            }
        }
    }
    nextFrame_ += framePeriod;
}

void SdlDevice::idle() { std::this_thread::sleep_for(idlePause); }

std::int32_t SdlDevice::hundredthsSinceMidnight() { return localTimeOfDay().hundredths; }

void SdlDevice::playLimitTone() {
    present();
    const Clock::time_point end = Clock::now() + limitToneLength;
    if (hasAudio() && (audio_ || openAudio())) {
        audioCloseAt_ = end + audioLinger;
        SDL_QueueAudio(audio_.id(), tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
    }
    std::this_thread::sleep_until(end);
}

}  // namespace zeltravdos
