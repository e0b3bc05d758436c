// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/held_start.h"

#include <emscripten.h>

#include "platform/web/page.h"

namespace zeltravdos {
namespace {

HeldStart* current = nullptr;

}  // namespace

HeldStart::HeldStart(WebDevice& device, bool holding) : device_(device), holding_(holding) {
    device_.addFrameListener(this);
    current = this;
}

HeldStart::~HeldStart() {
    device_.removeFrameListener(this);
    if (current == this) current = nullptr;
}

// Read at the cycle's first frame's poll: step mode from that frame on.
void HeldStart::cycleBegins(std::int64_t) {
    if (holding_) device_.keyDown(stepKey, "KeyS", {});
}

void HeldStart::play() {
    holding_ = false;
    if (!waiting_) return;
    device_.keyDown(runKey, "KeyR", {});
    web::Page::wakeForKey();
}

}  // namespace zeltravdos

// The page's play control: the held program runs on, and holds no more.
extern "C" EMSCRIPTEN_KEEPALIVE void zeltravdos_play() {
    if (zeltravdos::current != nullptr) zeltravdos::current->play();
}
