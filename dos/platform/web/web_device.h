// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/palette.h"
#include "platform/pc_keys.h"
#include "platform/web/page.h"
#include "platform/web/web_keys.h"

namespace zeltravdos {

// What the page's program hears of the animation as the device runs it.
class FrameListener {
public:
    // A cycle of `frames` frames begins with the next frame.
    virtual void cycleBegins(std::int64_t frames) = 0;
    // The first key poll of a frame, with the canvas as the frame drew it.
    virtual void framePolled(std::int64_t frame, const Canvas& canvas) = 0;
    // The program waits for a key: the animation has stopped.
    virtual void waitsForKey() = 0;

protected:
    ~FrameListener() = default;
};

// The browser's machine: the canvas in the page's <canvas> element, PC key
// texts from the page's key events (and its on-screen keys), the beep through
// WebAudio and the time of day from the page's clock, all through `Page`.
//
// The program's loops never return to the browser: every wait suspends the
// program (ASYNCIFY) until the next animation frame, a key or a timer, and
// hands the changed rectangles of the canvas to the page first. A hidden tab
// gets no animation frames, so the program rests there.
class WebDevice final : public Device {
public:
    explicit WebDevice(web::Page& page);
    ~WebDevice() override;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;

    // The device the page's key events go to; null when no program runs.
    static WebDevice* current();

    // Told of every frame from now on, after those added before it; until removed.
    void addFrameListener(FrameListener* listener) { listeners_.push_back(listener); }
    void removeFrameListener(FrameListener* listener) { std::erase(listeners_, listener); }

    void showScreen(Canvas& canvas) override;
    KeyText pollKey() override;
    void waitForKeyPress() override;
    std::int32_t hundredthsSinceMidnight() override;
    void playLimitTone() override;
    void waitForNextFrame() override;
    void idleUntil(std::int32_t timeOfDay) override;
    void cycleBegins(std::int64_t frames) override;
    void sceneReported(const SceneReport& report) override;

    // The colours the canvas is painted in from now on, the whole picture
    // at once; the page hears of them (web::Page::paletteShown) and gets the
    // last scene report again in them.
    void setPalette(PaletteChoice choice);
    const Palette& palette() const { return *palette_; }

    // A key-down from the page; whether the page keeps the browser's own
    // action for it from happening.
    bool keyDown(std::string_view key, std::string_view code, web::Modifiers held);

    // For a page that shows a frame of the cycle of its own: whether the
    // program waits for a key now; the canvas put back as it was when the
    // cycle began (false before the first cycle); what changed, to the page now.
    bool waitsForKey() const { return waiting_; }
    bool showCycleHead();
    void showChanges() { present(); }

private:
    void present();
    // Presents, then suspends until the page's next animation frame.
    void yieldToPage();
    // The page had the program suspended: the next frame is timed from now.
    void returnedFromPage();

    web::Page& page_;
    std::vector<FrameListener*> listeners_;
    Canvas* canvas_ = nullptr;
    bool repaintAll_ = true;
    std::vector<std::uint32_t> rgba_;  // the canvas as the page's RGBA bytes
    const Palette* palette_ = &vgaPalette;
    std::array<std::uint32_t, colourCount> colours_{};
    std::optional<SceneReport> lastReport_;
    std::vector<PixelRect> damage_;

    pc::KeyBuffer keys_;
    std::int64_t keyDowns_ = 0;

    // Page clock times in milliseconds.
    double nextFrame_ = 0;
    double lastYield_ = 0;
    int framesSinceYield_ = 0;

    // Frames drawn, and the frame whose key poll came last.
    std::int64_t frames_ = 0;
    std::int64_t polledFrame_ = 0;

    bool waiting_ = false;
    std::vector<std::uint8_t> cycleHead_;  // the canvas as the last cycle began
};

}  // namespace zeltravdos
