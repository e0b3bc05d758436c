// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/moment_feed.h"

#include <emscripten.h>

#include "platform/web/page.h"

namespace zeltravdos {
namespace {

MomentFeed* active = nullptr;

}  // namespace

MomentFeed::MomentFeed(WebDevice& device, Program& program) : device_(device), program_(program) {
    device_.addFrameListener(this);
    active = this;
}

MomentFeed::~MomentFeed() {
    device_.removeFrameListener(this);
    active = nullptr;
}

MomentFeed* MomentFeed::current() { return active; }

// The count starts at -1 because framePolled adds one before it reports: the first poll of a cycle
// gives frame 0, the third gives frame 2.
void MomentFeed::cycleBegins(std::int64_t frames) {
    frames_ = frames;
    frame_ = -1;
}

void MomentFeed::framePolled(std::int64_t, const Canvas&) {
    ++frame_;
    report(false);
}

void MomentFeed::waitsForKey() { report(true); }

void MomentFeed::report(bool waiting) {
    const Program& p = program_;
    web::Page::momentShown({double(frame_), double(frames_), p.time, p.gammaLength, p.timeStep, p.unitLength, p.beta,
                            p.viewFromMoving, !p.stepKey.empty(), waiting});
}

bool MomentFeed::showFrame(std::int64_t frame) {
    // An empty stepKey means the program is not in step mode. Frames count from 0, so in a cycle
    // of 400 the last one accepted is 399.
    if (!device_.waitsForKey() || program_.stepKey.empty() || frame < 0 || frame >= frames_) return false;
    if (!device_.showCycleHead()) return false;
    // The replay draws on the canvas that showCycleHead has just put back, so it has to come
    // second. Setting frame_ afterwards keeps the count in step: with frame 5 shown, the next poll
    // counts 6.
    program_.replayFrames(frame);
    frame_ = frame;
    device_.showChanges();
    report(true);
    return true;
}

}  // namespace zeltravdos

// The page's slider and marks: frame `frame` of the cycle while the program
// waits in step mode; 0 when it does not.
extern "C" EMSCRIPTEN_KEEPALIVE int zeltravdos_show_frame(double frame) {
    zeltravdos::MomentFeed* feed = zeltravdos::MomentFeed::current();
    return feed != nullptr && feed->showFrame(static_cast<std::int64_t>(frame)) ? 1 : 0;
}
