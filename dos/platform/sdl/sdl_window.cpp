// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/sdl/sdl_window.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/window_icon.h"

namespace zeltravdos {
namespace {

using namespace std::chrono_literals;

constexpr int videoAttempts = 5;
constexpr auto videoRetryPause = 20ms;

int scaleFactor(int available, int needed) { return std::max(1, available / needed); }

// A whole factor this close to the largest fit is taken instead: exact blocks
// for at most 2 % of the size.
constexpr int wholeSnapPercent = 98;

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

// Xlib ends the process with exit() when its connection breaks, running
// the program's teardown over a dead display: the same end as a lost
// Wayland display instead, at once.
extern "C" int onXConnectionLost(Display*) {
    static constexpr char message[] = "zeltravdos: lost the display: the X connection ended\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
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

PictureFit fitPicture(int w, int h, bool wholePixels) {
    if (w < screenWidth || h < screenHeight) {  // shrink, nearest neighbour, 4:3 kept
        const double s = std::min(double(w) / screenWidth, double(h) / screenHeight);
        return {std::max(1, int(screenWidth * s)), std::max(1, int(screenHeight * s))};
    }
    const int factor = std::min(w / screenWidth, h / screenHeight);
    const PictureFit whole{screenWidth * factor, screenHeight * factor};
    if (wholePixels) return whole;
    // 4:3 rounded to the nearest pixel on the side that does not limit.
    const PictureFit fill = w * 3 >= h * 4 ? PictureFit{std::min(w, (h * 4 + 1) / 3), h}
                                           : PictureFit{w, std::min(h, (w * 3 + 2) / 4)};
    return whole.height * 100 >= fill.height * wholeSnapPercent ? whole : fill;
}

SdlWindow::SdlWindow() {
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
}

void SdlWindow::open() {
    if (window_) return;
    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int factor = std::min(scaleFactor(usable.w, screenWidth), scaleFactor(usable.h, screenHeight));
    {
        const MapDeadline deadline;
        window_.reset(sdl::check(SDL_CreateWindow("zeltravdos", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  screenWidth * factor, screenHeight * factor,
                                                  SDL_WINDOW_RESIZABLE |
                                                      (fullScreenAtOpening_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
                                 "SDL_CreateWindow"));
    }
    setIcon();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_.get(), &info) && info.subsystem == SDL_SYSWM_X11) {
        displayFd_ = ConnectionNumber(info.info.x11.display);
        XSetIOErrorHandler(onXConnectionLost);
    }
}

void SdlWindow::show(Canvas& canvas) {
    canvas_ = &canvas;
    layoutStale_ = true;
}

void SdlWindow::toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::setWholePixels(bool on) {
    if (on != wholePixels_) layoutStale_ = true;
    wholePixels_ = on;
}

void SdlWindow::setPalette(const Palette& palette) {
    if (&palette != palette_) layoutStale_ = true;
    palette_ = &palette;
}

void SdlWindow::setIcon() {
    // SDL copies the pixels; the table itself stays read-only.
    const sdl::SurfacePtr icon(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(windowIconPixels), windowIconWidth, windowIconHeight, 32,
        windowIconWidth * 4, SDL_PIXELFORMAT_ARGB8888));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void SdlWindow::layOut() {
    surface_ = sdl::check(SDL_GetWindowSurface(window_.get()), "SDL_GetWindowSurface");
    const int w = surface_->w, h = surface_->h;
    if (surface_->format->BytesPerPixel != 4) {
        shadow_.reset(sdl::check(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                                 "SDL_CreateRGBSurfaceWithFormat"));
    } else {
        shadow_.reset();
    }
    SDL_Surface* target = shadow_ ? shadow_.get() : surface_;
    const PictureFit fit = fitPicture(w, h, wholePixels_);
    scaledWidth_ = fit.width;
    scaledHeight_ = fit.height;
    offsetX_ = (w - scaledWidth_) / 2;
    offsetY_ = (h - scaledHeight_) / 2;
    sourceColumn_.resize(static_cast<std::size_t>(scaledWidth_));
    sourceRow_.resize(static_cast<std::size_t>(scaledHeight_));
    for (int x = 0; x < scaledWidth_; ++x) sourceColumn_[static_cast<std::size_t>(x)] = x * screenWidth / scaledWidth_;
    for (int y = 0; y < scaledHeight_; ++y) sourceRow_[static_cast<std::size_t>(y)] = y * screenHeight / scaledHeight_;
    for (int c = 0; c < colourCount; ++c) {
        const Rgb& rgb = (*palette_)[static_cast<std::size_t>(c)];
        mapped_[c] = SDL_MapRGB(target->format, rgb.r, rgb.g, rgb.b);
    }
    // The letterbox, in the background's colour: the bands around the
    // picture, which the whole repaint that follows covers.
    const SDL_Rect bands[] = {{0, 0, w, offsetY_},
                              {0, offsetY_ + scaledHeight_, w, h - offsetY_ - scaledHeight_},
                              {0, offsetY_, offsetX_, scaledHeight_},
                              {offsetX_ + scaledWidth_, offsetY_, w - offsetX_ - scaledWidth_, scaledHeight_}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) SDL_FillRect(target, &band, mapped_[0]);
    }
    layoutStale_ = false;
    repaintAll_ = true;
}

// Scales the canvas rectangle r into the window surface; returns the window
// rectangle it covers.
SDL_Rect SdlWindow::paint(const PixelRect& r) {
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

bool SdlWindow::present() {
    if (!window_ || !canvas_) return false;
    if (layoutStale_) layOut();
    if (repaintAll_) {
        canvas_->discardDamage();
        paint(PixelRect::whole());
        if (shadow_) SDL_BlitSurface(shadow_.get(), nullptr, surface_, nullptr);  // the letterbox too
        SDL_UpdateWindowSurface(window_.get());
        repaintAll_ = false;
        return true;
    }
    canvas_->takeDamage(damage_);
    if (damage_.empty()) return false;
    changed_.clear();
    for (const PixelRect& r : damage_) {
        const SDL_Rect w = paint(r);
        if (w.w > 0) changed_.push_back(w);
    }
    if (!changed_.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), changed_.data(), int(changed_.size()));
    return false;
}

}  // namespace zeltravdos
