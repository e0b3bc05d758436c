// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <string_view>

#include "platform/key_text.h"

namespace zeltravdos::web {

// The modifier keys held during a page's key-down event.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// What a page's key-down event means on a PC keyboard. `key` and `code` are
// the event's fields of those names: `key` is the layout's character or the
// key's name ("a", "+", "ArrowLeft", "F1", "Shift"), `code` the physical key
// ("KeyA", "Digit1"). Empty for modifiers, dead keys and keys a PC lacks.
KeyText interpretKeyDown(std::string_view key, std::string_view code, Modifiers held);

// Whether the page keeps the browser's own action for this key-down from
// happening (scrolling on arrows and space, the browser's help on F1, leaving
// full screen on Esc is the browser's and cannot be kept): every key the
// program reads, except with Ctrl or the system key, and except F2 to F12,
// which keep the browser's meaning (reload, full screen, its tools).
bool takesOverKey(std::string_view key, const KeyText& text, Modifiers held);

}  // namespace zeltravdos::web
