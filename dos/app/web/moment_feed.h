// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

#include "platform/web/web_device.h"
#include "scene/program.h"

namespace zeltravdos {

// The moment on the screen, for the page's readout, its slider and its
// marks: at every frame's key poll, and when the program waits for a key,
// the feed hands the page the frame within its cycle, the cycle's frames
// and the program's time and what makes its figures (web::Page::momentShown).
// While the program waits in step mode the page may show a frame of its
// own: the device puts the canvas back as the cycle began and the program
// draws the cycle's frames again to that one (Program::replayFrames), from
// where the loop goes on.
class MomentFeed final : public FrameListener {
public:
    MomentFeed(WebDevice& device, Program& program);
    ~MomentFeed();
    MomentFeed(const MomentFeed&) = delete;
    MomentFeed& operator=(const MomentFeed&) = delete;

    // The feed the page's slider goes to; null when no program runs.
    static MomentFeed* current();
    // Shows frame `frame` of the cycle: false, changing nothing, unless the
    // program waits in step mode and the cycle has that frame.
    bool showFrame(std::int64_t frame);

    void cycleBegins(std::int64_t frames) override;
    void framePolled(std::int64_t frame, const Canvas& canvas) override;
    void waitsForKey() override;

private:
    void report(bool waiting);

    WebDevice& device_;
    Program& program_;
    std::int64_t frames_ = 0;  // of the cycle
    std::int64_t frame_ = -1;  // within it
};

}  // namespace zeltravdos
