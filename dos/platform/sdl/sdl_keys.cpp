// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "sdl_keys.h"

#include <array>
#include <cstdint>

namespace zeltravdos::sdl {
namespace {

// PC scan codes (set 1) of the letter keys A..Z, for Alt+letter.
constexpr std::array<unsigned char, 26> letterScanCodes{
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// Upper half of code page 437 as Unicode code points.
constexpr std::array<char32_t, 128> cp437Upper{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

KeyDown immediate(KeyText text) { return {KeyDown::Kind::immediate, std::move(text)}; }
KeyDown awaitText(KeyText fallback = {}) { return {KeyDown::Kind::awaitText, std::move(fallback)}; }

// The navigation key a keypad key stands for with Num Lock off.
KeyText keypadNavigation(SDL_Scancode s) {
    switch (s) {
        case SDL_SCANCODE_KP_7: return extendedKey(0x47);
        case SDL_SCANCODE_KP_8: return extendedKey(0x48);
        case SDL_SCANCODE_KP_9: return extendedKey(0x49);
        case SDL_SCANCODE_KP_4: return extendedKey(0x4B);
        case SDL_SCANCODE_KP_6: return extendedKey(0x4D);
        case SDL_SCANCODE_KP_1: return extendedKey(0x4F);
        case SDL_SCANCODE_KP_2: return extendedKey(0x50);
        case SDL_SCANCODE_KP_3: return extendedKey(0x51);
        case SDL_SCANCODE_KP_0: return extendedKey(0x52);
        case SDL_SCANCODE_KP_PERIOD: return extendedKey(0x53);
        default: return {};
    }
}

}  // namespace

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
            return immediate((modifiers & KMOD_SHIFT) ? extendedKey(0x0F) : KeyText("\t"));
        case SDL_SCANCODE_F11: return immediate(extendedKey(0x85));
        case SDL_SCANCODE_F12: return immediate(extendedKey(0x86));
        case SDL_SCANCODE_HOME: return immediate(extendedKey(0x47));
        case SDL_SCANCODE_UP: return immediate(extendedKey(0x48));
        case SDL_SCANCODE_PAGEUP: return immediate(extendedKey(0x49));
        case SDL_SCANCODE_LEFT: return immediate(extendedKey(0x4B));
        case SDL_SCANCODE_RIGHT: return immediate(extendedKey(0x4D));
        case SDL_SCANCODE_END: return immediate(extendedKey(0x4F));
        case SDL_SCANCODE_DOWN: return immediate(extendedKey(0x50));
        case SDL_SCANCODE_PAGEDOWN: return immediate(extendedKey(0x51));
        case SDL_SCANCODE_INSERT: return immediate(extendedKey(0x52));
        case SDL_SCANCODE_DELETE: return immediate(extendedKey(0x53));
        default: break;
    }
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) {
        return immediate(extendedKey(static_cast<unsigned char>(0x3B + (s - SDL_SCANCODE_F1))));
    }
    const bool letter = s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z;
    const bool digit = s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0;
    // Left Alt only: on many layouts right Alt (AltGr) types characters.
    if ((modifiers & KMOD_LALT) && letter) {
        return immediate(extendedKey(letterScanCodes[static_cast<std::size_t>(s - SDL_SCANCODE_A)]));
    }
    if ((modifiers & KMOD_LALT) && digit) {
        return immediate(extendedKey(static_cast<unsigned char>(0x78 + (s - SDL_SCANCODE_1))));
    }
    if ((modifiers & KMOD_CTRL) && letter) {
        return immediate(KeyText(1, static_cast<char>(1 + (s - SDL_SCANCODE_A))));
    }
    return awaitText(keypadNavigation(s));
}

KeyText cp437FromUtf8(std::string_view utf8) {
    KeyText out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
            continue;
        }
        for (std::size_t k = 0; k < cp437Upper.size(); ++k) {
            if (cp437Upper[k] == cp) {
                out += static_cast<char>(0x80 + k);
                break;
            }
        }
    }
    return out;
}

}  // namespace zeltravdos::sdl
