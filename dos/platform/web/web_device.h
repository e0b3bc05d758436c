// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/pc_keys.h"
#include "headless/recording.h"
#include "platform/web/web_keys.h"

namespace zeltravdos {

// The browser's machine: the canvas in the page's <canvas> element, PC key
// texts from the page's key events (and its on-screen keys), the beep through
// WebAudio and the time of day from the page's clock.
//
// The program's loops never return to the browser: every wait suspends the
// program (ASYNCIFY) until the next animation frame, a key or a timer, and
// hands the changed rectangle of the canvas to the page first. A hidden tab
// gets no animation frames, so the program rests there.
//
// On the page's word it records the next whole cycle as an animated GIF,
// as zeltravdos-headless's record command does (a picture every 8 frames),
// from the canvas at each frame's key poll, and hands the file to the page.
class WebDevice final : public Device {
public:
    WebDevice();
    ~WebDevice() override;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;

    // The device the page's key events go to; null when no program runs.
    static WebDevice* current();

    void showScreen(Canvas& canvas) override;
    KeyText pollKey() override;
    void waitForKeyPress() override;
    std::int32_t hundredthsSinceMidnight() override;
    void playLimitTone() override;
    void waitForNextFrame() override;
    void idle() override;
    void idleUntil(std::int32_t timeOfDay) override;
    void cycleBegins(std::int64_t frames) override;

    // A key-down from the page; whether the page keeps the browser's own
    // action for it from happening.
    bool keyDown(std::string_view key, std::string_view code, web::Modifiers held);

    // The page's buttons: record the next whole cycle; stop that, leaving no file.
    void recordNextCycle();
    void cancelRecording();

private:
    void present();
    // The page's time of day in milliseconds.
    double localMilliseconds();
    // Presents, then suspends until the page's next animation frame.
    void yieldToPage();
#ifdef ZELTRAV_WEB_TEST_HOOK
    void holdForTest();
#endif
    // At each frame's key poll: the recording's picture of the frame.
    void recordFrame();
    // Ends a recording or one asked for, telling the page why.
    void recordingCutShort(const char* reason);

    // In the module's memory file system.
    static constexpr const char* recordingFile = "/tmp/zeltravdos-cyclus.gif";
    static constexpr std::int64_t framesPerPicture = 8;

    Canvas* canvas_ = nullptr;
    bool repaintAll_ = true;
    std::vector<std::uint32_t> rgba_;  // the canvas as the page's RGBA bytes
    std::array<std::uint32_t, colourCount> colours_{};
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

    bool recordAsked_ = false;
    std::int64_t cycleFrames_ = -1;  // from the start of a cycle until its first frame's poll
    std::unique_ptr<headless::Recording> recording_;
};

}  // namespace zeltravdos
