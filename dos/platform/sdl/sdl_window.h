// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/canvas.h"
#include "platform/palette.h"
#include "platform/sdl/sdl_handles.h"

namespace zeltravdos {

// No window can be shown: no display, or SDL fell back to a driver that
// shows nothing although none was asked for.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The display went away under the window: its server or compositor ended,
// or another client closed the program's connection (xkill).
class DisplayLost : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the canvas lands in a window of w x h pixels, centred, black around.
struct PictureFit {
    int width, height;
};
// From 640x480 up, the largest 4:3 size that fits (a whole factor when one
// comes within 2 % of it), or with wholePixels the largest whole factor.
// Below, the canvas shrunk to fit, 4:3 kept.
PictureFit fitPicture(int w, int h, bool wholePixels);

// The screen's window: SDL's video on the display the environment names,
// the window itself, and the canvas in it, scaled to fill it (fitPicture)
// and letterboxed. Between whole factors each window pixel shows its nearest
// canvas pixel to the upper left, so the extra columns and rows are spread
// evenly: every canvas pixel covers floor(s) or ceil(s) window pixels each
// way, at scale s, and edges stay hard.
// It pushes only the rectangles the canvas reports as changed.
class SdlWindow {
public:
    // Opens SDL's video; throws NoDisplay.
    SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Creates the window once, as large as a whole factor of 640x480 the
    // usable desktop allows; the process ends with a message when the window
    // manager does not map it within 5 s.
    void open();
    bool isOpen() const { return window_ != nullptr; }
    // From now on the window shows this canvas, laid out afresh.
    void show(Canvas& canvas);

    // Pushes what changed to the window now; on return the X server has it.
    // Whether the whole picture went, after a new layout or an exposure.
    bool present();
    // A new layout or a whole picture is due.
    bool stale() const { return layoutStale_ || repaintAll_; }
    bool hasCanvas() const { return canvas_ != nullptr; }
    // Whether a present would push anything: a layout, a whole picture or changed cells.
    bool due() const { return canvas_ != nullptr && (stale() || canvas_->damaged()); }
    void resized() { layoutStale_ = true; }
    void exposed() { repaintAll_ = true; }
    void toggleFullScreen();
    // Opens the window full screen (before open()).
    void setFullScreenAtOpening(bool on) { fullScreenAtOpening_ = on; }
    // Whole factors only, from the next layout on.
    void setWholePixels(bool on);
    // The colours of the canvas's indices, the letterbox in index 0's, from the next layout on.
    void setPalette(const Palette& palette);

    SDL_Window* get() const { return window_.get(); }
    // The window's size in pixels, as last laid out.
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // The X connection, when there is one to wait on; else -1.
    int displayDescriptor() const { return displayFd_; }

private:
    void layOut();
    void setIcon();
    SDL_Rect paint(const PixelRect& r);

    std::optional<sdl::Subsystem> video_;
    sdl::WindowPtr window_;
    int displayFd_ = -1;
    Canvas* canvas_ = nullptr;

    // Where the canvas lands in the window surface.
    SDL_Surface* surface_ = nullptr;
    sdl::SurfacePtr shadow_;  // a 32-bit stand-in when the window's surface is not 32-bit
    bool wholePixels_ = false;
    bool fullScreenAtOpening_ = false;
    const Palette* palette_ = &vgaPalette;
    bool layoutStale_ = true;
    bool repaintAll_ = true;
    int offsetX_ = 0, offsetY_ = 0, scaledWidth_ = 0, scaledHeight_ = 0;
    std::vector<int> sourceColumn_, sourceRow_;
    std::uint32_t mapped_[colourCount] = {};
    std::vector<PixelRect> damage_;
    std::vector<SDL_Rect> changed_;
};

}  // namespace zeltravdos
