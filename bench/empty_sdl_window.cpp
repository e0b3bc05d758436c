// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The baseline of zeltravdos's start-up and memory: an SDL window of the
// size zeltravdos opens on this display, filled in its credits' colour
// through the window surface, waiting for its end. Like any program that
// beeps, it opens the default sound device once at its start, to know
// whether it can, and closes it once the window shows.
#include <SDL.h>

#include <algorithm>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    const SDL_AudioDeviceID sound = audio ? SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0) : 0;
    SDL_Rect usable{0, 0, 640, 480};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int factor = std::max(1, std::min(usable.w / 640, usable.h / 480));
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * factor,
                                          480 * factor, SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 85, 85));
    SDL_UpdateWindowSurface(window);
    if (sound) SDL_CloseAudioDevice(sound);
    if (audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
