// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#include <limits>

#include "platform/web/web_device.h"
#include "scene/program.h"

namespace zeltravdos {

// What the page's picks of events learn of the screen beyond the scene's
// report: the moment its light front was drawn at and whether it shows the
// scene at all. At each frame's key poll this feed keeps the time loop's
// value of the frame just drawn; the page asks for it
// (zeltravdos_scene_moment) when it picks and when the screen changes.
class SceneMoment final : public FrameListener {
public:
    SceneMoment(WebDevice& device, const Program& program);
    ~SceneMoment();
    SceneMoment(const SceneMoment&) = delete;
    SceneMoment& operator=(const SceneMoment&) = delete;

    void cycleBegins(std::int64_t) override {}
    void framePolled(std::int64_t frame, const Canvas& canvas) override;
    void waitsForKey() override {}

    // The time loop's value of the frame on the screen, in arm lengths;
    // NaN while the screen shows a start page or the key list, or before
    // a frame of the animation.
    double moment() const;

private:
    WebDevice& device_;
    const Program& program_;
    double time_ = std::numeric_limits<double>::quiet_NaN();  // world units, as the program keeps it
};

}  // namespace zeltravdos
