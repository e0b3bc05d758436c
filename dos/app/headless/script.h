// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The runner's script language: the commands a script holds, read from it,
// and its error messages' way of showing a word.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "export/recording.h"
#include "platform/key_text.h"

namespace zeltravdos::headless {

// A script line that cannot be run; `line` counts from 1.
class ScriptError : public std::runtime_error {
public:
    ScriptError(std::int64_t line, const std::string& what) : std::runtime_error(what), line_(line) {}
    std::int64_t line() const { return line_; }

private:
    std::int64_t line_;  // 2^63 lines of a byte each would take centuries to read
};

struct Command {
    enum class Kind { polls, key, press, clock, shot, record } kind = Kind::press;
    std::int64_t line = 0;
    std::int64_t polls = 0;  // polls; record: its frames
    KeyText key;             // key
    std::int64_t ticks = 0;  // clock, in HeadlessDevice ticks after midnight
    std::string file;        // shot, record
    std::int64_t every = 8;  // record: frames per picture
};

// The largest count of polls, frames or frames per picture: with it, 2 ms
// frames in centiseconds and the sums of two counts stay far inside 64 bits.
inline constexpr std::int64_t mostCount = 1'000'000'000'000'000'000;
inline constexpr const char* mostCountText = "10^18";
static_assert(mostCount <= (INT64_MAX - 5) / msPerFrame / 2);

// A word of the script as an error message shows it: in double quotes, at
// most `limit` bytes of it (never half a character), with a backslash before
// '"' and '\', printable ASCII and valid UTF-8 as they are, control
// characters and other bytes as \xNN, and the length of a longer word after
// the cut.
std::string quoted(std::string_view word, std::size_t limit = 40);
// The same without the quotes, for file names.
std::string escaped(std::string_view text, std::size_t limit);

// Reads a whole script; throws ScriptError at the first bad line, and at a
// read error ("cannot read the script: REASON").
std::vector<Command> parseScript(std::istream& in);

}  // namespace zeltravdos::headless
