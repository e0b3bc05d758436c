// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/web/web_keys.h"

#include <cstddef>

#include "platform/pc_keys.h"

namespace zeltravdos::web {
namespace {

using pc::ScanCode;

// The key of the letter or digit row a code names ("KeyQ", "Digit7"), or 0.
char rowCharacter(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') return code[3];
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') return code[5];
    return 0;
}

// 1 to 12 for "F1" to "F12", else 0.
int functionNumber(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int n = 0;
    for (const char c : key.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= 12 ? n : 0;
}

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte
// that cannot start one.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

}  // namespace

KeyText interpretKeyDown(std::string_view key, std::string_view code, Modifiers held) {
    static const struct {
        std::string_view name;
        ScanCode scanCode;
    } navigation[] = {
        {"Home", ScanCode::home},         {"ArrowUp", ScanCode::up},     {"PageUp", ScanCode::pageUp},
        {"ArrowLeft", ScanCode::left},    {"ArrowRight", ScanCode::right}, {"End", ScanCode::end},
        {"ArrowDown", ScanCode::down},    {"PageDown", ScanCode::pageDown}, {"Insert", ScanCode::insert},
        {"Delete", ScanCode::del},
    };
    if (key == "Escape") return KeyText(keyEsc);
    if (key == "Enter") return KeyText(keyEnter);
    if (key == "Backspace") return "\b";
    if (key == "Tab") return held.shift ? pc::key(ScanCode::shiftTab) : KeyText("\t");
    for (const auto& n : navigation) {
        if (key == n.name) return pc::key(n.scanCode);
    }
    if (const int f = functionNumber(key); f != 0) return pc::functionKey(f);
    if (held.meta) return {};
    // Alt and Ctrl with the letter or digit under the finger, whatever the layout
    // types there. Ctrl together with Alt is AltGr on some systems: a character.
    const char row = rowCharacter(code);
    if (held.alt && !held.ctrl && row != 0) return pc::altKey(row);
    if (held.ctrl && !held.alt) return pc::ctrlKey(row);
    // A typed character is one code point; the names of other keys ("Shift",
    // "Alt", "Dead", "Unidentified") type nothing.
    if (key.empty() || utf8Length(static_cast<unsigned char>(key[0])) != key.size()) return {};
    return pc::cp437FromUtf8(key);
}

bool takesOverKey(std::string_view key, const KeyText& text, Modifiers held) {
    if (text.empty() || held.ctrl || held.meta) return false;
    const int f = functionNumber(key);
    return f == 0 || f == 1;
}

}  // namespace zeltravdos::web
