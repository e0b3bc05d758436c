// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/headless/script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

#include "platform/headless/headless_device.h"

namespace zeltravdos::headless {

namespace {

// The length of the UTF-8 sequence that starts `text`, or 0 where it is not
// one, or one of the C1 controls (U+0080 to U+009F), which a terminal obeys.
std::size_t utf8Length(std::string_view text) {
    // char may be signed; without the cast, bytes from 0x80 up would be negative and fail the
    // range tests below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs a non-empty text; escape calls this with at least one byte left.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    // The lead ranges leave out 0x80 to 0xBF, which only continue a sequence, 0xC0 and 0xC1, which
    // could only start overlong forms, and 0xF5 up, which would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts with 0x02, becomes 0x82, then 0x20AC.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    // The smallest code that needs each length, indexed by the length. It refuses overlong forms:
    // E0 80 AF decodes to 0x2F, below 0x800.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x9F) return 0;
    return length;
}

// At most `limit` bytes of `text`, escaped, and how many of its bytes that took.
std::pair<std::string, std::size_t> escape(std::string_view text, std::size_t limit, bool inQuotes) {
    std::string out;
    std::size_t i = 0;
    // The limit counts bytes of the input, not of the output: a byte shown as \x07 uses up one of
    // them but prints four characters.
    while (i < text.size() && i < limit) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || (inQuotes && c == '"')) {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else if (const std::size_t n = byte >= 0x80 ? utf8Length(text.substr(i)) : 0; n != 0) {
            if (i + n > limit) break;  // never half a character
            out.append(text.substr(i, n));
            i += n;
            // i already stands past the whole sequence, so the ++i at the end of the loop must be
            // skipped.
            continue;
        } else {
            // Room for the backslash, the x, two digits and the closing null.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        }
        ++i;
    }
    return {out, i};
}

// Gives the full length, not the length left out: a 50-byte word cut at 40 gets "... (50 bytes)".
std::string cutNote(std::string_view text, std::size_t shown) {
    return shown < text.size() ? "... (" + std::to_string(text.size()) + " bytes)" : "";
}

}  // namespace

// The cut note stands after the closing quote, so it cannot be mistaken for a part of the word.
std::string quoted(std::string_view word, std::size_t limit) {
    const auto [shown, taken] = escape(word, limit, true);
    return '"' + shown + '"' + cutNote(word, taken);
}

// Double quotes stay as they are here, but a backslash is still doubled, so \x07 in a message
// means a byte and \\x07 the text.
std::string escaped(std::string_view text, std::size_t limit) {
    const auto [shown, taken] = escape(text, limit, false);
    return shown + cutNote(text, taken);
}

namespace {

// The carriage return counts as a blank, so a script with CR LF line ends reads like one with LF.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
// The cast keeps the bytes of UTF-8 characters from counting as controls where char is signed. A
// tab is both blank and control: it parts bare words but is refused inside quotes.
bool control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

// Why a word is refused, for the first character of it a script does not
// take: a control character (C0, DEL, or C1 as UTF-8, which a terminal
// obeys) or bytes that are not UTF-8; null for a word taken.
const char* refusal(std::string_view word) {
    for (std::size_t i = 0; i < word.size();) {
        const auto byte = static_cast<unsigned char>(word[i]);
        const std::size_t n = byte < 0x80 ? std::size_t(!control(word[i])) : utf8Length(word.substr(i));
        if (n == 0) {
            const bool c1 = byte == 0xC2 && i + 1 < word.size() && (static_cast<unsigned char>(word[i + 1]) & 0xE0) == 0x80;
            return byte < 0x80 || c1 ? "a control character in " : "bytes that are not UTF-8 in ";
        }
        i += n;
    }
    return nullptr;
}

// The words of a line: separated by blanks; a word in double quotes may hold
// blanks, and \" and \\ for a quote and a backslash. A "#" word starts a
// comment, and a lone '"' is a word as it is, as the names of keys.
std::vector<std::string> words(const std::string& line, std::int64_t number) {
    std::vector<std::string> out;
    const std::size_t n = line.size();
    const auto bareEnd = [&](std::size_t from) {
        while (from < n && !blank(line[from])) ++from;
        return from;
    };
    for (std::size_t i = 0;;) {
        while (i < n && blank(line[i])) ++i;
        if (i == n) break;
        const bool keyName = out.size() == 1 && out[0] == "key";
        const std::size_t start = i;
        // The word as written, past its closing quote if it has one.
        const auto asWritten = [&] {
            std::size_t end = bareEnd(start);
            if (line[start] == '"') {
                for (end = start + 1; end < n && line[end] != '"'; ++end) {
                    if (line[end] == '\\') ++end;
                }
                end = bareEnd(std::min(end + 1, n));
            }
            return quoted(std::string_view(line).substr(start, end - start));
        };
        if (line[i] == '#' && !keyName) break;
        if (line[i] == '"' && !(keyName && bareEnd(i) == i + 1)) {
            std::string word;
            for (++i;; ++i) {
                if (i == n) throw ScriptError(number, "no closing quote in " + quoted(std::string_view(line).substr(start)));
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    if (i + 1 == n || (line[i + 1] != '"' && line[i + 1] != '\\')) {
                        throw ScriptError(number, "a backslash in quotes goes only before \" or \\ in " + asWritten());
                    }
                    ++i;
                } else if (control(line[i])) {
                    throw ScriptError(number, "a control character in " + asWritten());
                }
                word += line[i];
            }
            ++i;
            if (i < n && !blank(line[i])) throw ScriptError(number, "no blank after the closing quote in " + asWritten());
            if (const char* why = refusal(word)) throw ScriptError(number, why + asWritten());
            out.push_back(std::move(word));
        } else {
            const std::size_t end = bareEnd(i);
            if (const char* why = refusal(std::string_view(line).substr(i, end - i))) throw ScriptError(number, why + asWritten());
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

// Names match exactly, capitals included. Otherwise a single printable ASCII character stands for
// itself; the blank is left out, so it must be written as Space.
KeyText keyNamed(const std::string& name, std::int64_t line) {
    static const struct {
        const char* name;
        std::string_view text;
    } named[] = {{"Esc", keyEsc},   {"Enter", keyEnter}, {"Space", " "},     {"F1", keyF1},    {"F2", keyF2},
                 {"Left", keyLeft}, {"Right", keyRight}, {"Up", keyUp},       {"Down", keyDown}};
    for (const auto& n : named) {
        if (name == n.name) return KeyText(n.text);
    }
    if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7F) return name;
    throw ScriptError(line, "unknown key " + quoted(name));
}

// One line into text; false at the end of the script. A failing read is an
// error: the stream then reports it by an exception that carries the reason.
bool readLine(std::istream& in, std::string& text, std::int64_t line) {
    const std::ios::iostate mask = in.exceptions();
    try {
        in.exceptions(mask | std::ios::badbit);
        // A last line without a line feed still counts as read; false comes when nothing is left.
        const bool got = bool(std::getline(in, text));
        in.exceptions(mask);
        return got;
    } catch (const std::ios_base::failure& e) {
        in.exceptions(std::ios::goodbit);  // the stream stays bad; the error is reported once, here
        // Codes of other categories, such as the iostream one, carry no reason from the system, so
        // a fixed text replaces their message.
        const std::error_code code = e.code();
        const bool hasReason = code.category() == std::generic_category() || code.category() == std::system_category();
        throw ScriptError(line, "cannot read the script: " + (hasReason ? code.message() : std::string("read error")));
    }
}

// Where a file name's words may have been read apart.
constexpr const char* blanksHint = "; a name with blanks goes in double quotes";

// A count from `least` to mostCount, or an error that says so, then `after`.
std::int64_t count(const std::string& n, std::int64_t least, std::int64_t line, const char* what, const char* after = "") {
    std::int64_t value = 0;
    // from_chars takes no leading blank or plus sign and stops at the first character that does
    // not fit, so "12x" is caught by comparing end with the end of the word.
    const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), value);
    if (error != std::errc() || end != n.data() + n.size() || value < least || value > mostCount) {
        throw ScriptError(line, std::string("bad number of ") + what + " " + quoted(n) + " (" + std::to_string(least) +
                                    " to " + mostCountText + ")" + after);
    }
    return value;
}

}  // namespace

std::vector<Command> parseScript(std::istream& in) {
    std::vector<Command> script;
    std::string text;
    for (std::int64_t line = 1; readLine(in, text, line); ++line) {
        const std::vector<std::string> w = words(text, line);
        if (w.empty()) continue;
        const std::string& verb = w[0];
        auto argument = [&](const char* what) -> const std::string& {
            if (w.size() != 2) throw ScriptError(line, verb + " needs " + what);
            return w[1];
        };
        Command c;
        c.line = line;
        if (verb == "polls") {
            c.polls = count(argument("a number of polls"), 0, line, "polls");
            c.kind = Command::Kind::polls;
        } else if (verb == "key") {
            c.key = keyNamed(argument("a key name"), line);
            c.kind = Command::Kind::key;
        } else if (verb == "press") {
            if (w.size() != 1) throw ScriptError(line, "press takes nothing");
            c.kind = Command::Kind::press;
        } else if (verb == "clock") {
            const std::string& s = argument("seconds after midnight");
            double seconds = 0;
            const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), seconds);
            if (error != std::errc() || end != s.data() + s.size() || !(seconds >= 0 && seconds < 86400)) {
                throw ScriptError(line, "bad time of day " + quoted(s));
            }
            c.ticks = std::llround(seconds * HeadlessDevice::ticksPerSecond) % HeadlessDevice::ticksPerDay;
            c.kind = Command::Kind::clock;
        } else if (verb == "record") {
            if (w.size() != 3 && w.size() != 4) {
                throw ScriptError(line, std::string("record needs a file name, a number of frames and perhaps frames per picture") +
                                            (w.size() > 4 ? blanksHint : ""));
            }
            c.file = w[1];
            if (c.file.empty()) throw ScriptError(line, "record needs a file name");
            // A name read apart: no number where the frames go, and the frames one word later.
            const bool split = w.size() == 4 && w[2].find_first_of("+-.0123456789") != 0 &&
                               w[3].find_first_not_of("0123456789") == std::string::npos;
            c.polls = count(w[2], 1, line, "frames", split ? blanksHint : "");
            if (w.size() == 4) c.every = count(w[3], 1, line, "frames per picture");
            c.kind = Command::Kind::record;
        } else if (verb == "shot") {
            if (w.size() > 2) throw ScriptError(line, std::string("shot needs one file name") + blanksHint);
            c.file = argument("a file name");
            if (c.file.empty()) throw ScriptError(line, "shot needs a file name");
            c.kind = Command::Kind::shot;
        } else {
            throw ScriptError(line, "unknown command " + quoted(verb));
        }
        script.push_back(std::move(c));
    }
    return script;
}

}  // namespace zeltravdos::headless
