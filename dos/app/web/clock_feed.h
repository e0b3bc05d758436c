// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

#include "platform/web/web_device.h"
#include "scene/program.h"

namespace zeltravdos {

// The page's two light clocks run on the program's frames: at each frame's
// key poll the device tells this feed, which hands the page the program's
// v/c and play speed as they are then (web::Page::clocksFrame).
class ClockFeed final : public FrameListener {
public:
    ClockFeed(WebDevice& device, const Program& program);
    ~ClockFeed();
    ClockFeed(const ClockFeed&) = delete;
    ClockFeed& operator=(const ClockFeed&) = delete;

    void cycleBegins(std::int64_t) override {}
    void framePolled(std::int64_t frame, const Canvas& canvas) override;
    void waitsForKey() override {}

private:
    WebDevice& device_;
    const Program& program_;
};

}  // namespace zeltravdos
