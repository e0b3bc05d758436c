// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <SDL.h>

namespace zeltravdos::sdl {

// Whether any of the window can be seen: not minimised, mapped, and not
// fully covered by other windows. SDL reports the first two; the third is
// the X server's visibility notice, asked for on the window itself.
class WindowVisibility {
public:
    // Asks the X server for the window's visibility notices (nothing on
    // other video drivers: the window then counts as never covered).
    void watch(SDL_Window* window);
    // Takes in one event; true if the window has just come back into view.
    bool handle(const SDL_Event& event);
    bool onScreen() const { return !minimised_ && !hidden_ && !covered_; }

private:
    bool minimised_ = false, hidden_ = false, covered_ = false;
};

}  // namespace zeltravdos::sdl
