// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/sdl/sdl_keys.h"

#include "platform/pc_keys.h"

namespace zeltravdos::sdl {
namespace {

using pc::ScanCode;

KeyDown immediate(KeyText text) { return {KeyDown::Kind::immediate, std::move(text)}; }
KeyDown awaitText(KeyText fallback = {}) { return {KeyDown::Kind::awaitText, std::move(fallback)}; }

// The keypad key as the character printed on it, or 0.
char keypadCharacter(SDL_Scancode s) {
    // SDL numbers keypad 1 to 9 in sequence with 0 after 9, so the offset from KP_1 gives the
    // digit (KP_3 is '1' + 2, '3') and 0 needs a test of its own.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return static_cast<char>('1' + (s - SDL_SCANCODE_KP_1));
    if (s == SDL_SCANCODE_KP_0) return '0';
    if (s == SDL_SCANCODE_KP_PERIOD) return '.';
    return 0;
}

}  // namespace

// Decides in order: modifiers and locks, keys with a fixed meaning, function keys, Alt and Ctrl
// combinations, and last the keys left to text input. The first match wins.
KeyDown interpretKeyDown(SDL_Scancode s, Uint16 modifiers) {
    switch (s) {
        case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT:
        case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL:
        case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT:
        case SDL_SCANCODE_LGUI: case SDL_SCANCODE_RGUI:
        case SDL_SCANCODE_NUMLOCKCLEAR: case SDL_SCANCODE_CAPSLOCK:
        case SDL_SCANCODE_SCROLLLOCK: case SDL_SCANCODE_MODE:
            return {};
        case SDL_SCANCODE_ESCAPE: return immediate("\x1b");
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_RETURN2: case SDL_SCANCODE_KP_ENTER:
            return immediate("\r");
        case SDL_SCANCODE_BACKSPACE: return immediate("\b");
        case SDL_SCANCODE_TAB:
            return immediate((modifiers & KMOD_SHIFT) ? pc::key(ScanCode::shiftTab) : KeyText("\t"));
        case SDL_SCANCODE_HOME: return immediate(pc::key(ScanCode::home));
        case SDL_SCANCODE_UP: return immediate(pc::key(ScanCode::up));
        case SDL_SCANCODE_PAGEUP: return immediate(pc::key(ScanCode::pageUp));
        case SDL_SCANCODE_LEFT: return immediate(pc::key(ScanCode::left));
        case SDL_SCANCODE_RIGHT: return immediate(pc::key(ScanCode::right));
        case SDL_SCANCODE_END: return immediate(pc::key(ScanCode::end));
        case SDL_SCANCODE_DOWN: return immediate(pc::key(ScanCode::down));
        case SDL_SCANCODE_PAGEDOWN: return immediate(pc::key(ScanCode::pageDown));
        case SDL_SCANCODE_INSERT: return immediate(pc::key(ScanCode::insert));
        case SDL_SCANCODE_DELETE: return immediate(pc::key(ScanCode::del));
        default: break;
    }
    // The F keys are consecutive up to F12, so F3 gives 1 + 2 = 3.
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return immediate(pc::functionKey(1 + (s - SDL_SCANCODE_F1)));
    char character = 0;
    // Scan codes name positions, not the layout's letters: Alt and Ctrl combinations go by where
    // the key sits on a US keyboard. The character stays 0 for any other key, keypad digits
    // included.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) character = static_cast<char>('a' + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) character = static_cast<char>('1' + (s - SDL_SCANCODE_1));
    if (s == SDL_SCANCODE_0) character = '0';
    // Left Alt only: on many layouts right Alt (AltGr) types characters.
    if ((modifiers & KMOD_LALT) && character != 0) return immediate(pc::altKey(character));
    // Reached with left Alt held only if the key is no letter or digit, so Alt wins over Ctrl. A
    // key without a Ctrl text falls through to text input.
    if ((modifiers & KMOD_CTRL) && !pc::ctrlKey(character).empty()) return immediate(pc::ctrlKey(character));
    // Num Lock is not looked at here: a keypad key carries its navigation text only as the
    // fallback, used when no character arrives.
    return awaitText(pc::keypadNavigation(keypadCharacter(s)));
}

}  // namespace zeltravdos::sdl
