// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "export/recording.h"
#include "platform/web/web_device.h"

namespace zeltravdos {

// The page's "Cyclus opnemen": on the page's word it records the next whole
// cycle as an animated GIF, as zeltravdos-headless's record command does (a
// picture every 8 frames), from the canvas at each frame's key poll, and
// hands the file to the page. A key wait or a new cycle cuts it short.
class CycleRecorder final : public FrameListener {
public:
    explicit CycleRecorder(WebDevice& device);
    ~CycleRecorder();
    CycleRecorder(const CycleRecorder&) = delete;
    CycleRecorder& operator=(const CycleRecorder&) = delete;

    // The recorder the page's buttons go to; null when no program runs.
    static CycleRecorder* current();

    // Called with the frame a recording begins at.
    std::function<void(std::int64_t frame)> onBegin;

    // The page's buttons: record the next whole cycle; stop that, leaving no file.
    void recordNextCycle();
    void cancel();

    void cycleBegins(std::int64_t frames) override;
    void framePolled(std::int64_t frame, const Canvas& canvas) override;
    void waitsForKey() override;

private:
    // Ends a recording or one asked for, telling the page why.
    void cutShort(const char* reason);

    // In the module's memory file system.
    static constexpr const char* file = "/tmp/zeltravdos-cyclus.gif";
    static constexpr std::int64_t framesPerPicture = 8;

    WebDevice& device_;
    bool asked_ = false;
    std::int64_t cycleFrames_ = -1;  // from the start of a cycle until its first frame's poll
    std::unique_ptr<Recording> recording_;
    std::int64_t shownPercent_ = -1;  // the progress the page was last told, in whole per cents
};

}  // namespace zeltravdos
