// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

namespace zeltravdos::web {
namespace {

constexpr Modifiers none{};
constexpr Modifiers shift{true, false, false, false};
constexpr Modifiers ctrl{false, true, false, false};
constexpr Modifiers alt{false, false, true, false};
constexpr Modifiers altGr{false, true, true, false};
constexpr Modifiers meta{false, false, false, true};

// What the page's key-downs mean, and which of them the page keeps from the
// browser: the keys the program reads, not the browser's own shortcuts.
TEST(WebKeys, KeyDownsGiveThePcKeyTextsAndThePageKeepsWhatTheProgramReads) {
    const struct {
        const char* key;
        const char* code;
        Modifiers held;
        KeyText text;
        bool takenOver;
    } cases[] = {
        {"Escape", "Escape", none, "\x1b", true},
        {"Enter", "Enter", none, "\r", true},
        {"Enter", "NumpadEnter", none, "\r", true},
        {" ", "Space", none, " ", true},
        {"F1", "F1", none, KeyText(keyF1), true},
        {"F2", "F2", none, KeyText(keyF2), false},  // F2 to F12 keep the browser's meaning
        {"F5", "F5", none, extendedKey(0x3F), false},
        {"F12", "F12", none, extendedKey(0x86), false},
        {"ArrowLeft", "ArrowLeft", none, KeyText(keyLeft), true},
        {"ArrowRight", "ArrowRight", none, KeyText(keyRight), true},
        {"ArrowUp", "ArrowUp", none, KeyText(keyUp), true},
        {"ArrowDown", "ArrowDown", shift, KeyText(keyDown), true},
        {"End", "Numpad1", none, extendedKey(0x4F), true},  // the keypad with Num Lock off
        {"1", "Numpad1", none, "1", true},
        {"+", "Equal", shift, "+", true},
        {"+", "NumpadAdd", none, "+", true},
        {"/", "Slash", none, "/", true},  // some browsers search on a typed slash
        {"Tab", "Tab", shift, extendedKey(0x0F), true},
        {"Backspace", "Backspace", none, "\b", true},
        {"Shift", "ShiftLeft", shift, "", false},
        {"Dead", "BracketLeft", none, "", false},
        {"Unidentified", "", none, "", false},
        {"\xc3\xa9", "Digit2", none, "\x82", true},  // é in code page 437
        {"\xe2\x82\xac", "KeyE", altGr, "", false},  // the euro sign is not in code page 437
        {"q", "KeyA", alt, extendedKey(0x1E), true},    // Alt with the key at A on a US layout, whatever it types
        {"c", "KeyC", ctrl, "\x03", false},             // Ctrl keeps the browser's shortcuts
        {"@", "Digit2", altGr, "@", false},             // AltGr (Ctrl+Alt) types a character
        {"r", "KeyR", meta, "", false},
    };
    for (const auto& c : cases) {
        const KeyText text = interpretKeyDown(c.key, c.code, c.held);
        EXPECT_EQ(text, c.text) << c.key << " " << c.code;
        EXPECT_EQ(takesOverKey(c.key, text, c.held), c.takenOver) << c.key << " " << c.code;
    }
}

}  // namespace
}  // namespace zeltravdos::web
