// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/headless/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

#include "platform/errors.h"
#include "export/png_writer.h"
#include "export/recording.h"

namespace zeltravdos::headless {

namespace {

std::string escape(std::string_view text, bool inQuotes) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || (inQuotes && c == '"')) {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string cutNote(std::string_view text, std::size_t limit) {
    return text.size() > limit ? "... (" + std::to_string(text.size()) + " bytes)" : "";
}

}  // namespace

std::string quoted(std::string_view word, std::size_t limit) {
    return '"' + escape(word.substr(0, limit), true) + '"' + cutNote(word, limit);
}

std::string escaped(std::string_view text, std::size_t limit) {
    return escape(text.substr(0, limit), false) + cutNote(text, limit);
}

namespace {

// File names are shown whole unless absurdly long.
constexpr std::size_t fileNameLimit = 256;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        // A "#" word starts a comment, except as the name of a key.
        if (w[0] == '#' && !(out.size() == 1 && out[0] == "key")) break;
        out.push_back(w);
    }
    return out;
}

KeyText keyNamed(const std::string& name, int line) {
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
bool readLine(std::istream& in, std::string& text, int line) {
    const std::ios::iostate mask = in.exceptions();
    try {
        in.exceptions(mask | std::ios::badbit);
        const bool got = bool(std::getline(in, text));
        in.exceptions(mask);
        return got;
    } catch (const std::ios_base::failure& e) {
        in.exceptions(std::ios::goodbit);  // the stream stays bad; the error is reported once, here
        const std::error_code code = e.code();
        const bool hasReason = code.category() == std::generic_category() || code.category() == std::system_category();
        throw ScriptError(line, "cannot read the script: " + (hasReason ? code.message() : std::string("read error")));
    }
}

std::int64_t positiveNumber(const std::string& n, int line, const char* what) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), value);
    if (error != std::errc() || end != n.data() + n.size() || value < 1) throw ScriptError(line, what + quoted(n));
    return value;
}

}  // namespace

std::vector<Command> parseScript(std::istream& in) {
    std::vector<Command> script;
    std::string text;
    for (int line = 1; readLine(in, text, line); ++line) {
        const std::vector<std::string> w = words(text);
        if (w.empty()) continue;
        const std::string& verb = w[0];
        auto argument = [&](const char* what) -> const std::string& {
            if (w.size() != 2) throw ScriptError(line, verb + " needs " + what);
            return w[1];
        };
        Command c;
        c.line = line;
        if (verb == "polls") {
            const std::string& n = argument("a number of polls");
            const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), c.polls);
            if (error != std::errc() || end != n.data() + n.size() || c.polls < 0) {
                throw ScriptError(line, "bad number of polls " + quoted(n));
            }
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
            if (w.size() != 3 && w.size() != 4) throw ScriptError(line, "record needs a file name, a number of frames and perhaps frames per picture");
            c.file = w[1];
            c.polls = positiveNumber(w[2], line, "bad number of frames ");
            if (w.size() == 4) c.every = positiveNumber(w[3], line, "bad number of frames per picture ");
            c.kind = Command::Kind::record;
        } else if (verb == "shot") {
            c.file = argument("a file name");
            c.kind = Command::Kind::shot;
        } else {
            throw ScriptError(line, "unknown command " + quoted(verb));
        }
        script.push_back(std::move(c));
    }
    return script;
}

Runner::Runner(std::vector<Command> script) : script_(std::move(script)) {
    device_.onPoll = [this] { beforePoll(); };
    device_.onWait = [this] { duringWait(); };
}

void Runner::execute(const Command& c) {
    switch (c.kind) {
        case Command::Kind::polls: granted_ = c.polls; break;
        case Command::Kind::key: device_.press(c.key); break;
        case Command::Kind::press: device_.press(); break;
        case Command::Kind::clock: device_.setClock(c.ticks); break;
        case Command::Kind::shot:
            try {
                writePng(services_.canvas(), c.file);
            } catch (const FileWriteError& e) {
                throw ScriptError(c.line, "cannot write " + escaped(c.file, fileNameLimit) + ": " + e.reason());
            }
            break;
        case Command::Kind::record:
            try {
                recording_ = std::make_unique<Recording>(c.file, c.polls, c.every);
                recordCommand_ = &c;
                recording_->frame(services_.canvas());
            } catch (const FileWriteError& e) {
                throw ScriptError(c.line, "cannot write " + escaped(c.file, fileNameLimit) + ": " + e.reason());
            }
            granted_ = c.polls;
            break;
    }
}

void Runner::recordingCutShort(const char* how) {
    const std::string frames = std::to_string(recording_->seen()) + " of " + std::to_string(recording_->frames());
    recording_.reset();
    throw ScriptError(recordCommand_->line, std::string(how) + " after " + frames + " frames of the recording");
}

void Runner::beforePoll() {
    if (pollObserver) pollObserver();
    if (recording_) {
        try {
            if (recording_->frame(services_.canvas())) recording_.reset();
        } catch (const FileWriteError& e) {
            recording_.reset();
            throw ScriptError(recordCommand_->line, "cannot write " + escaped(recordCommand_->file, fileNameLimit) + ": " + e.reason());
        }
    }
    while (granted_ == 0) {
        if (next_ == script_.size()) throw EndOfScript{};
        execute(script_[next_++]);
    }
    --granted_;
}

void Runner::duringWait() {
    if (recording_) recordingCutShort("the program waited for a key");
    granted_ = 0;  // polls granted before the wait are dropped
    if (next_ == script_.size()) throw EndOfScript{};
    const Command& c = script_[next_++];
    if (c.kind == Command::Kind::polls) throw ScriptError(c.line, "polls while the program waits for a key");
    if (c.kind == Command::Kind::record) throw ScriptError(c.line, "record while the program waits for a key");
    execute(c);
}

Outcome Runner::run() {
    Outcome outcome;
    try {
        program_.run();
    } catch (const EndOfScript&) {
    } catch (const ProgramEnd& end) {
        if (recording_) recordingCutShort("the program ended");
        outcome.ended = true;
        outcome.exitCode = end.exitCode;
    }
    outcome.polls = device_.polls();
    outcome.beeps = device_.beeps();
    return outcome;
}

}  // namespace zeltravdos::headless
