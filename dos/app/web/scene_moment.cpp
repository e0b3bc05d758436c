// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/scene_moment.h"

#include <emscripten.h>

namespace zeltravdos {
namespace {

const SceneMoment* active = nullptr;

}  // namespace

SceneMoment::SceneMoment(WebDevice& device, const Program& program) : device_(device), program_(program) {
    device_.addFrameListener(this);
    active = this;
}

SceneMoment::~SceneMoment() {
    device_.removeFrameListener(this);
    active = nullptr;
}

// The poll comes before the time loop moves on: the program's time is the
// frame's own.
void SceneMoment::framePolled(std::int64_t, const Canvas&) { time_ = program_.time; }

// The key list is shown from within the key F1's handling, and the program
// holds F1 as its key until the next frame's poll.
double SceneMoment::moment() const {
    if (!program_.pastStartPages || program_.key == keyF1) return std::numeric_limits<double>::quiet_NaN();
    // Waiting for a key the loop holds its time: a frame the page had drawn again (moment_feed.h) too.
    return (device_.waitsForKey() ? double(program_.time) : time_) / program_.unitLength;
}

}  // namespace zeltravdos

extern "C" EMSCRIPTEN_KEEPALIVE double zeltravdos_scene_moment() {
    return zeltravdos::active ? zeltravdos::active->moment() : std::numeric_limits<double>::quiet_NaN();
}
