// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/key_text.h"

namespace zeltravdos::pc {

// The key texts of a PC keyboard, whatever machine the keys come from.
// Each device maps its own key codes onto these.

// PC scan codes (set 1) of the keys without a character.
enum class ScanCode : unsigned char {
    shiftTab = 0x0F,
    home = 0x47,
    up = 0x48,
    pageUp = 0x49,
    left = 0x4B,
    right = 0x4D,
    end = 0x4F,
    down = 0x50,
    pageDown = 0x51,
    insert = 0x52,
    del = 0x53,
    f11 = 0x85,
    f12 = 0x86,
};

inline KeyText key(ScanCode code) { return extendedKey(static_cast<unsigned char>(code)); }

// F1 to F12; empty for any other number.
KeyText functionKey(int number);

// Alt with a letter (either case) or a digit; empty for any other character.
KeyText altKey(char c);

// Ctrl with a letter (either case): the control characters 1 to 26; empty otherwise.
KeyText ctrlKey(char letter);

// The navigation key that a keypad key ('0' to '9' or '.') stands for with
// Num Lock off; empty for '5' and anything else.
KeyText keypadNavigation(char keypadKey);

// UTF-8 text as code page 437 key texts, one byte per character;
// characters the code page lacks, and broken sequences, are dropped.
KeyText cp437FromUtf8(std::string_view utf8);

// The keys typed while the program is busy, oldest first. Like a PC's
// keyboard buffer it holds 15; a key typed when it is full is lost.
class KeyBuffer {
public:
    static constexpr std::size_t capacity = 15;

    // An empty text is no key.
    void push(KeyText text) {
        if (!text.empty() && keys_.size() < capacity) keys_.push_back(std::move(text));
    }
    // The oldest key, or an empty text when there is none.
    KeyText pop() {
        if (keys_.empty()) return {};
        KeyText key = std::move(keys_.front());
        keys_.pop_front();
        return key;
    }
    bool empty() const { return keys_.empty(); }

private:
    std::deque<KeyText> keys_;
};

}  // namespace zeltravdos::pc
