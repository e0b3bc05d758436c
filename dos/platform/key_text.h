// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <string>
#include <string_view>

namespace zeltravdos {

// What one key press yields: empty (no key), one byte (the character code
// in code page 437) or, for keys without a character, byte 0 followed by
// the key's PC scan code.
using KeyText = std::string;

inline KeyText extendedKey(unsigned char scanCode) {
    return KeyText{'\0', static_cast<char>(scanCode)};
}

inline constexpr std::string_view keyEsc{"\x1b", 1};
inline constexpr std::string_view keyEnter{"\r", 1};
inline constexpr std::string_view keyF1{"\0;", 2};
inline constexpr std::string_view keyF2{"\0<", 2};
inline constexpr std::string_view keyLeft{"\0K", 2};
inline constexpr std::string_view keyRight{"\0M", 2};
inline constexpr std::string_view keyUp{"\0H", 2};
inline constexpr std::string_view keyDown{"\0P", 2};

}  // namespace zeltravdos
