// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/clock_feed.h"

#include <emscripten.h>

namespace zeltravdos {
namespace {

// clang-format off
EM_JS(void, pageClocksFrame, (double beta, double slowLite), {
    if (Module.clocksFrame) Module.clocksFrame(beta, slowLite);
});
// clang-format on

}  // namespace

ClockFeed::ClockFeed(WebDevice& device, const Program& program) : device_(device), program_(program) {
    device_.addFrameListener(this);
}

ClockFeed::~ClockFeed() { device_.removeFrameListener(this); }

void ClockFeed::framePolled(std::int64_t, const Canvas&) { pageClocksFrame(program_.beta, program_.slowLite); }

}  // namespace zeltravdos
