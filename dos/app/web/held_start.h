// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>

#include "platform/web/web_device.h"

namespace zeltravdos {

// The page's start without motion (the browser asks for reduced motion):
// every cycle is held at its first frame in the program's own step mode,
// as the step key holds it, until the page's play control runs it on
// (zeltravdos_play); from then on the program runs as ever.
class HeldStart final : public FrameListener {
public:
    // The step key that holds a cycle, and the other key that runs it on.
    static constexpr const char* stepKey = "s";
    static constexpr const char* runKey = "r";

    HeldStart(WebDevice& device, bool holding);
    ~HeldStart();
    HeldStart(const HeldStart&) = delete;
    HeldStart& operator=(const HeldStart&) = delete;

    bool holding() const { return holding_; }
    // Holding stops; a program waiting for a key runs on.
    void play();

    void cycleBegins(std::int64_t frames) override;
    void framePolled(std::int64_t, const Canvas&) override { waiting_ = false; }
    void waitsForKey() override { waiting_ = true; }

private:
    WebDevice& device_;
    bool holding_;
    bool waiting_ = false;
};

}  // namespace zeltravdos
