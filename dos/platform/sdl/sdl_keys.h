// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <SDL.h>

#include "platform/key_text.h"

namespace zeltravdos::sdl {

// What an SDL key-down means on a PC keyboard. Characters come from SDL's
// text input (so that each layout types its own), everything else from the
// scan code.
struct KeyDown {
    enum class Kind {
        none,       // a modifier or lock: a key-down with no key text
        immediate,  // `text` now; text input for this press is dropped
        awaitText,  // the character follows as text input; `text` (maybe empty) stands in if none does
    } kind = Kind::none;
    KeyText text;
};

KeyDown interpretKeyDown(SDL_Scancode scancode, Uint16 modifiers);

}  // namespace zeltravdos::sdl
