// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/device.h"
#include "platform/palette.h"

namespace zeltravdos {

// The in-memory machine of scripted runs (tests and pictures for slides):
// a scripted key queue, a virtual clock
// and a beep counter. Nothing here waits for real time.
//
// The virtual clock counts ticks of 1/12000 s, so that both a poll (1 ms)
// and a beep (1/12 s) advance it exactly.
class HeadlessDevice final : public Device {
public:
    static constexpr std::int64_t ticksPerSecond = 12000;
    static constexpr std::int64_t ticksPerDay = 86400 * ticksPerSecond;
    static constexpr std::int64_t ticksPerPoll = ticksPerSecond / 1000;
    static constexpr std::int64_t ticksPerBeep = ticksPerSecond / 12;

    // Run at the start of every poll, before it takes a key.
    std::function<void()> onPoll;
    // Run again and again while a wait has not yet seen a key-down; it must
    // press a key or throw, else the wait fails.
    std::function<void()> onWait;

    // One key-down; a non-empty text is queued for pollKey.
    void press(const KeyText& text = {});

    void setClock(std::int64_t ticksAfterMidnight);
    std::int64_t clock() const { return clock_; }
    std::int64_t polls() const { return polls_; }
    std::int64_t beeps() const { return beeps_; }
    std::int64_t keyDowns() const { return keyDowns_; }
    std::size_t queuedKeys() const { return queue_.size(); }
    const Canvas* shownCanvas() const { return canvas_; }
    // The colours its pictures are written in.
    void setPalette(PaletteChoice choice) { palette_ = &paletteOf(choice); }
    const Palette& palette() const { return *palette_; }

    void showScreen(Canvas& canvas) override { canvas_ = &canvas; }
    KeyText pollKey() override;
    void waitForKeyPress() override;
    std::int32_t hundredthsSinceMidnight() override;
    void playLimitTone() override;
    void waitForNextFrame() override {}

private:
    void advance(std::int64_t ticks) { clock_ = (clock_ + ticks) % ticksPerDay; }

    std::deque<KeyText> queue_;
    const Canvas* canvas_ = nullptr;
    const Palette* palette_ = &vgaPalette;
    std::int64_t clock_ = 43200 * ticksPerSecond;
    std::int64_t polls_ = 0;
    std::int64_t beeps_ = 0;
    std::int64_t keyDowns_ = 0;
};

}  // namespace zeltravdos
