// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace zeltravdos::sdl {
namespace {

using Kind = KeyDown::Kind;

// Checks the translation alone: scancode and modifiers are passed in directly, with no window or
// event queue. The kind tells whether the text counts at once, whether text input is awaited, or
// whether the press gives no key.
TEST(SdlKeys, KeyDownsGiveThePcKeyTexts) {
    const struct {
        SDL_Scancode scancode;
        // The modifiers can change the kind as well as the text: X with left Alt is immediate, X
        // with right Alt awaits text, and C with left Ctrl becomes the control character 3.
        Uint16 modifiers;
        Kind kind;
        // Not always empty for awaitText: keypad 4 and keypad 0 carry a key text although text
        // input is still awaited, so kind and text have to be checked separately.
        KeyText text;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, KMOD_NONE, Kind::immediate, "\x1b"},
        {SDL_SCANCODE_RETURN, KMOD_NONE, Kind::immediate, "\r"},
        {SDL_SCANCODE_KP_ENTER, KMOD_NUM, Kind::immediate, "\r"},
        {SDL_SCANCODE_F1, KMOD_NONE, Kind::immediate, KeyText(keyF1)},
        {SDL_SCANCODE_F2, KMOD_NONE, Kind::immediate, KeyText(keyF2)},
        {SDL_SCANCODE_F12, KMOD_NONE, Kind::immediate, extendedKey(0x86)},
        {SDL_SCANCODE_LEFT, KMOD_NONE, Kind::immediate, KeyText(keyLeft)},
        {SDL_SCANCODE_RIGHT, KMOD_NONE, Kind::immediate, KeyText(keyRight)},
        {SDL_SCANCODE_UP, KMOD_NONE, Kind::immediate, KeyText(keyUp)},
        {SDL_SCANCODE_DOWN, KMOD_SHIFT, Kind::immediate, KeyText(keyDown)},
        {SDL_SCANCODE_DELETE, KMOD_NONE, Kind::immediate, extendedKey(0x53)},
        {SDL_SCANCODE_LSHIFT, KMOD_NONE, Kind::none, ""},
        {SDL_SCANCODE_RCTRL, KMOD_NONE, Kind::none, ""},
        {SDL_SCANCODE_LALT, KMOD_NONE, Kind::none, ""},
        {SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NONE, Kind::none, ""},
        {SDL_SCANCODE_EQUALS, KMOD_SHIFT, Kind::awaitText, ""},  // "+" comes as text input
        {SDL_SCANCODE_KP_PLUS, KMOD_NONE, Kind::awaitText, ""},
        {SDL_SCANCODE_A, KMOD_NONE, Kind::awaitText, ""},
        {SDL_SCANCODE_KP_4, KMOD_NONE, Kind::awaitText, KeyText(keyLeft)},  // Num Lock off
        {SDL_SCANCODE_KP_0, KMOD_NUM, Kind::awaitText, extendedKey(0x52)},
        {SDL_SCANCODE_X, KMOD_LALT, Kind::immediate, extendedKey(0x2D)},
        {SDL_SCANCODE_X, KMOD_RALT, Kind::awaitText, ""},  // AltGr types characters
        {SDL_SCANCODE_C, KMOD_LCTRL, Kind::immediate, "\x03"},
    };
    for (const auto& c : cases) {
        const KeyDown k = interpretKeyDown(c.scancode, c.modifiers);
        EXPECT_EQ(k.kind, c.kind) << SDL_GetScancodeName(c.scancode);
        // Compared for Kind::none too, where the text must be empty.
        EXPECT_EQ(k.text, c.text) << SDL_GetScancodeName(c.scancode);
    }
}

}  // namespace
}  // namespace zeltravdos::sdl
