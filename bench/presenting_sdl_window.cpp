// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The floor of zeltravdos's animation: an SDL window of its size that, at
// the times of a recording of zeltravdos's presents (`xprobe record`),
// changes and presents the same rectangles through the window surface,
// then takes in its events once and sleeps on the display connection.
// Usage: presenting_sdl_window RECORDING WIDTH HEIGHT
//        presenting_sdl_window audio: prints the audio driver SDL picks here
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "recorded_presents.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "audio") == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 1;
        std::printf("%s\n", SDL_GetCurrentAudioDriver());
        SDL_Quit();
        return 0;
    }
    if (argc < 4) return 2;
    bench::Replay replay(bench::readPresents(argv[1]));
    if (replay.empty()) return 2;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("presenting", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::atoi(argv[2]), std::atoi(argv[3]), SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 1;
    const int fd = ConnectionNumber(info.info.x11.display);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);
    const Uint32 colours[2] = {SDL_MapRGB(surface->format, 255, 255, 85), SDL_MapRGB(surface->format, 0, 0, 170)};
    std::vector<SDL_Rect> rects;
    auto start = std::chrono::steady_clock::now();
    for (unsigned n = 0;; ++n) {
        rects.clear();
        for (const auto& r : replay.next().rects) {
            const SDL_Rect rect{r.x, r.y, r.w, r.h};
            SDL_FillRect(surface, &rect, colours[n % 2]);
            rects.push_back(rect);
        }
        SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
        replay.advance();
        // Stopped a while (the measuring script takes turns): on from now, not all at once.
        if (std::chrono::steady_clock::now() - replay.due(start) > std::chrono::milliseconds(50)) {
            start += std::chrono::steady_clock::now() - replay.due(start);
        }
        const auto wake = replay.due(start);
        for (bool events = true;;) {
            if (events) {
                SDL_PumpEvents();
                for (SDL_Event e; SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
                    if (e.type == SDL_QUIT) return 0;
                    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        surface = SDL_GetWindowSurface(window);
                    }
                }
            }
            const auto now = std::chrono::steady_clock::now();
            if (now >= wake) break;
            const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(wake - now).count();
            const timespec limit{time_t(wait / 1000000000), long(wait % 1000000000)};
            pollfd watched{fd, POLLIN, 0};
            events = ppoll(&watched, 1, &limit, nullptr) > 0;
        }
    }
}
