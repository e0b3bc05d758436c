// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Ten million frames of the real program on the headless device, a command
// key every 1009 frames (every setting up and down, the view flags, the
// controls page, step mode), and the resident memory at start and end.
// Each poll of the keyboard is one frame: the animation polls once a frame.
#include <cstdint>
#include <cstdio>
#include <exception>

#include "platform/errors.h"
#include "platform/headless/headless_device.h"
#include "platform/key_text.h"
#include "scene/program.h"
#include "resident_memory.h"
#include "platform/services.h"

using namespace zeltravdos;

namespace {

// Measured from the start frame on: by then every key of the schedule has
// been handled many times.
constexpr std::int64_t startFrame = 100'000;
constexpr std::int64_t soakFrames = 10'000'000;
constexpr std::int64_t keyEvery = 1009;
// In step mode: this many steps, then another key runs on.
constexpr int stepsInStepMode = 20;

const KeyText schedule[] = {"+",   "*", KeyText(keyRight), KeyText(keyUp), " ", KeyText(keyEnter), "0", ".",
                            KeyText(keyF1), KeyText(keyF1), "-", "/", KeyText(keyLeft), KeyText(keyDown), "x"};

}  // namespace

int main() {
    HeadlessDevice device;
    Services services(device);
    Program program(services);
    std::int64_t frames = 0;
    std::size_t next = 0;
    int steps = 0;
    zeltrav::bench::Memory start, end;
    // The start pages wait for F1 and the schedule brings it; Esc ends the run.
    device.onPoll = [&] {
        ++frames;
        if (frames == startFrame) start = zeltrav::bench::memoryNow();
        if (frames == startFrame + soakFrames) {
            end = zeltrav::bench::memoryNow();
            device.press(KeyText(keyEsc));
        } else if (frames % keyEvery == 0) {
            device.press(schedule[next]);
            next = (next + 1) % std::size(schedule);
        }
    };
    device.onWait = [&] { device.press(++steps % stepsInStepMode == 0 ? "y" : "x"); };
    try {
        program.run();
    } catch (const ProgramEnd& e) {
        if (e.exitCode != 0 || end.residentKiB < 0) {
            std::fprintf(stderr, "zeltravdos soak: ended with %d after %lld frames\n", e.exitCode,
                         static_cast<long long>(frames));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zeltravdos soak: %s\n", e.what());
        return 1;
    }
    return zeltrav::bench::reportSoak("zeltravdos headless, 10^7 frames", start, end) ? 0 : 1;
}
