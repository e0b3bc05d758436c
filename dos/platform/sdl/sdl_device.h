// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/device.h"
#include "platform/pc_keys.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_visibility.h"

namespace zeltravdos {

// The real machine: the canvas in an SDL window (SdlWindow), PC key texts
// from SDL's keyboard and text input, the pace of frames and waits, and the
// beep (SdlAudio; a silent wait without a sound device).
//
// Drawing never waits for the display: the changed cells go to the window at
// most once per refresh period (a fixed 16.7 ms, a 60 Hz display's) while
// the animation runs, at once after a key, and always before a wait. While
// none of the window can be seen, nothing goes to it and the frames that
// fell due are drawn in batches a fifth of a second apart; the whole picture
// goes when it comes back into view.
class SdlDevice final : public Device {
public:
    using Clock = std::chrono::steady_clock;

    SdlDevice() = default;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void showScreen(Canvas& canvas) override;
    KeyText pollKey() override;
    void waitForKeyPress() override;
    std::int32_t hundredthsSinceMidnight() override;
    void playLimitTone() override;
    void waitForNextFrame() override;
    void idleUntil(std::int32_t timeOfDay) override;

    // Pushes what changed to the window now; on return the X server has it.
    void present();
    // The canvas only at whole factors of 640x480 (exact blocks), not filling the window.
    void setWholePixels(bool on) { window_.setWholePixels(on); }
    void setPalette(PaletteChoice choice) { window_.setPalette(paletteOf(choice)); }
    // Full screen from the window's opening on (before it opens); Alt+Enter toggles it.
    void setFullScreen(bool on) { window_.setFullScreenAtOpening(on); }
    // Called after the whole picture has been pushed to the window (after a
    // resize or an exposure), with the window's size in pixels: a seam for tests.
    std::function<void(int width, int height)> onShown;
    bool hasAudio() const { return audio_.exists(); }
    // Why there is no sound device (SDL's words); empty when there is one.
    const std::string& audioProblem() const { return audio_.problem(); }
    SDL_Window* window() const { return window_.get(); }

private:
    // Takes in what the display connection holds: one read of it.
    void pumpEvents();
    // Presents what is due and takes in every event, so that a sleep on the
    // display connection starts with nothing of it left unread.
    void catchUp();
    bool sleepUntilEvent(Clock::time_point until);
    void handle(const SDL_Event& event);
    void settlePendingKey();

    SdlWindow window_;
    sdl::WindowVisibility visibility_;
    SdlAudio audio_;  // after the window: started after SDL's video, ended before it

    pc::KeyBuffer keys_;
    std::int64_t keyDowns_ = 0;
    struct PendingKey {
        bool active = false;
        bool dropText = false;
        KeyText fallback;
    } pending_;

    Clock::time_point nextFrame_{};
    // The frames up to here fell due in a sleep that was meant to pass them
    // (a batch of an unseen window's): drawn back to back, not skipped.
    Clock::time_point owedUntil_{};
    Clock::time_point nextPump_{};
    int pollsUnclocked_ = 0;
    Clock::time_point lastPresent_{};
    Clock::time_point nextRefresh_{};
    Clock::time_point lastFrameWait_{};  // when the last frame wait returned
    bool answerPending_ = false;  // a key went to the program since the last present
    // The window was asked to close: SDL's quit that follows it is the
    // user's; one without it comes of a display that went away.
    bool closeAsked_ = false;
};

}  // namespace zeltravdos
