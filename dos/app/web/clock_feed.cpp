// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/clock_feed.h"

#include "platform/web/page.h"

namespace zeltravdos {

ClockFeed::ClockFeed(WebDevice& device, const Program& program) : device_(device), program_(program) {
    device_.addFrameListener(this);
}

ClockFeed::~ClockFeed() { device_.removeFrameListener(this); }

// Beta and slowLite are read afresh through the reference at each poll, so a change made while the
// program runs reaches the page at the next frame.
void ClockFeed::framePolled(std::int64_t, const Canvas&) {
    web::Page::clocksFrame(program_.beta, program_.slowLite);
}

}  // namespace zeltravdos
