// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/command_line.h"

#include <algorithm>
#include <cstdio>

namespace zeltravdos {
namespace {

constexpr std::size_t quotedLimit = 40;  // bytes of a word shown in a message

}  // namespace

// Compares the whole word, dashes included, because parseCommandLine stores each flag as it was
// typed.
bool CommandLine::has(std::string_view flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

CommandLine parseCommandLine(int argc, const char* const* argv, std::size_t maxOperands,
                             const std::vector<std::string_view>& ownFlags,
                             const std::function<bool(std::string_view)>& takesValue) {
    CommandLine line;
    bool optionsEnded = false;
    // Whatever was gathered before the mistake stays in the returned copy, so a caller must look
    // at action before using operands, flags or values.
    const auto refuse = [&](const std::string& what) {
        line.action = CommandLine::Action::error;
        line.error = what;
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        // Without a "=" find gives npos and spelled is all of arg, so spelled being shorter than
        // arg is the test for an attached value.
        const std::string_view arg = argv[i];
        // An option's name, without a value after "=".
        const std::string_view spelled = arg.substr(0, arg.find('='));
        const bool flag = spelled == "--help" || spelled == "-h" || spelled == "--version" ||
                          std::find(ownFlags.begin(), ownFlags.end(), spelled) != ownFlags.end();
        // Comes before the exact matches below, which "--help=x" would miss, ending as an unknown
        // option instead.
        if (!optionsEnded && flag && spelled.size() < arg.size()) {
            return refuse("option " + quotedArgument(spelled) + " takes no value");
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            line.action = CommandLine::Action::help;
            return line;
        } else if (!optionsEnded && arg == "--version") {
            line.action = CommandLine::Action::version;
            return line;
        } else if (!optionsEnded && std::find(ownFlags.begin(), ownFlags.end(), arg) != ownFlags.end()) {
            // A repeated flag is kept once, whereas repeated values are all kept in order.
            if (!line.has(arg)) line.flags.emplace_back(arg);
        } else if (!optionsEnded && takesValue && spelled.starts_with("--") && takesValue(spelled.substr(2))) {
            const std::string_view name = spelled.substr(2);
            if (spelled.size() < arg.size()) {
                // Splits at the first "=" only: "--a=b=c" gives the value "b=c", and "--a=" an
                // empty one.
                line.values.emplace_back(name, arg.substr(spelled.size() + 1));
            } else if (i + 1 < argc) {
                // The next word is the value whatever it looks like, even "--" or "--help"; ++i
                // keeps the loop from reading it again.
                line.values.emplace_back(name, argv[++i]);
            } else {
                return refuse("option " + quotedArgument(arg) + " needs a value");
            }
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return refuse("unknown option " + quotedArgument(spelled));
        } else if (line.operands.size() == maxOperands) {
            return refuse("unexpected argument " + quotedArgument(arg));
        } else {
            line.operands.emplace_back(arg);
        }
    }
    return line;
}

std::string quotedArgument(std::string_view word) {
    std::string out = "\"";
    // With 41 bytes whose last character fills bytes 39 and 40, cut starts at 40, finds a
    // continuation byte there and drops to 39, leaving out the whole character.
    std::size_t cut = std::min(word.size(), quotedLimit);
    // Never cut a UTF-8 sequence: back off over its continuation bytes.
    while (cut < word.size() && cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    const std::string_view shown = word.substr(0, cut);
    // The C1 controls, U+0080 to U+009F, are two bytes in UTF-8, which a terminal obeys.
    bool c1 = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        const auto byte = static_cast<unsigned char>(c);
        // The mask accepts second bytes 0x80 to 0x9F only: C2 85 is escaped, while C2 A9, a
        // printable sign, passes unchanged.
        const bool c1Lead = byte == 0xC2 && i + 1 < shown.size() && (static_cast<unsigned char>(shown[i + 1]) & 0xE0) == 0x80;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f || c1Lead || c1) {
            // Room for the backslash, the x, two digits and the terminating zero; byte is
            // unsigned, so it never prints more than two digits.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
        // Carries the mark to the second byte, so that both bytes of the pair are escaped.
        c1 = c1Lead;
    }
    out += '"';
    // Outside the quotes, so the dots can't be taken for part of the word.
    if (shown.size() < word.size()) out += "...";
    return out;
}

std::string versionLine() { return "zeltrav " ZELTRAV_VERSION; }

}  // namespace zeltravdos
