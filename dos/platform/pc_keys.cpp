// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/pc_keys.h"

#include <array>
#include <cstddef>

namespace zeltravdos::pc {
namespace {

// PC scan codes of the letter keys A..Z, for Alt+letter.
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

// 0 to 25 for a letter of either case, -1 otherwise.
int letterIndex(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
}

}  // namespace

KeyText functionKey(int number) {
    // F1 to F10 have consecutive codes, 0x3B to 0x44; F11 and F12 lie outside that run and need
    // their own cases.
    if (number >= 1 && number <= 10) return extendedKey(static_cast<unsigned char>(0x3B + number - 1));
    if (number == 11) return key(ScanCode::f11);
    if (number == 12) return key(ScanCode::f12);
    return {};
}

KeyText altKey(char c) {
    // Letter codes follow the keyboard's rows, not the alphabet, hence the table: 'c' and 'C' both
    // have index 2 and give 0x2E.
    if (const int letter = letterIndex(c); letter >= 0) {
        return extendedKey(letterScanCodes[static_cast<std::size_t>(letter)]);
    }
    // The digit row 1..9, 0 gives 0x78..0x81.
    if (c >= '1' && c <= '9') return extendedKey(static_cast<unsigned char>(0x78 + (c - '1')));
    // On the digit row 0 comes after 9, so it takes the code after 0x80 and cannot share the
    // formula above.
    if (c == '0') return extendedKey(0x81);
    return {};
}

KeyText ctrlKey(char letter) {
    const int index = letterIndex(letter);
    // Must come before the addition: -1 would become byte 0, which marks the start of an extended
    // key.
    if (index < 0) return {};
    // 'c' gives 3. 'm' gives 13, the same text as keyEnter, so the two cannot be told apart
    // afterwards.
    return KeyText(1, static_cast<char>(1 + index));
}

KeyText keypadNavigation(char keypadKey) {
    switch (keypadKey) {
        case '7': return key(ScanCode::home);
        case '8': return key(ScanCode::up);
        case '9': return key(ScanCode::pageUp);
        case '4': return key(ScanCode::left);
        case '6': return key(ScanCode::right);
        case '1': return key(ScanCode::end);
        case '2': return key(ScanCode::down);
        case '3': return key(ScanCode::pageDown);
        case '0': return key(ScanCode::insert);
        case '.': return key(ScanCode::del);
        default: return {};
    }
}

// The result is one flat string, which a caller splits into single-byte keys. It never contains
// byte 0, so no byte can pass for the start of an extended key.
KeyText cp437FromUtf8(std::string_view utf8) {
    KeyText out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits give the length: 110 for two bytes, 1110 for three, 11110 for
        // four. Continuation bytes and other values get 0.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Skips a single byte, so decoding resumes at the next usable lead byte. The length test
        // also keeps the loop below from reading past the end of a cut-off sequence.
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            ++i;
            continue;
        }
        // The shift leaves just the lead's payload bits: for length 2 the mask is 0x1F, so 0xC3
        // 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        // Control characters and 0x7F fail this test and are dropped, since the table below has no
        // entry under 0xA0.
        if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
            continue;
        }
        // The position in the table is the code page byte minus 0x80: 0xE9 stands at index 2 and
        // becomes 0x82. Without a match nothing is appended.
        for (std::size_t k = 0; k < cp437Upper.size(); ++k) {
            if (cp437Upper[k] == cp) {
                out += static_cast<char>(0x80 + k);
                break;
            }
        }
    }
    return out;
}

}  // namespace zeltravdos::pc
