// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/headless/runner.h"

#include <string>
#include <utility>

#include "export/png_writer.h"
#include "platform/errors.h"

namespace zeltravdos::headless {

namespace {

// File names are shown whole unless absurdly long.
constexpr std::size_t fileNameLimit = 256;

}  // namespace

// device_, services_ and program_ are built by their initialisers in the header, in that order,
// before this body; the settings therefore go in afterwards, but ahead of run(). Both hooks hold
// `this`, so the runner must stay where it is.
Runner::Runner(std::vector<Command> script, StartSettings settings, PaletteChoice palette) : script_(std::move(script)) {
    device_.setPalette(palette);
    program_.startSettings = std::move(settings);
    device_.onPoll = [this] { beforePoll(); };
    device_.onWait = [this] { duringWait(); };
}

// Runs only while granted_ is 0, so the assignments below lose no grants. Commands other than
// `polls` and `record` leave it at 0.
void Runner::execute(const Command& c) {
    switch (c.kind) {
        case Command::Kind::polls: granted_ = c.polls; break;
        case Command::Kind::key: device_.press(c.key); break;
        case Command::Kind::press: device_.press(); break;
        case Command::Kind::clock: device_.setClock(c.ticks); break;
        case Command::Kind::shot:
            try {
                writePng(services_.canvas(), c.file, device_.palette());
            } catch (const FileWriteError& e) {
                throw ScriptError(c.line, "cannot write " + escaped(c.file, fileNameLimit) + ": " + e.reason());
            }
            break;
        case Command::Kind::record:
            try {
                recording_ = std::make_unique<Recording>(c.file, c.polls, c.every, device_.palette());
                // Points into script_, which must not change after construction.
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
    // Put together before the reset, which destroys the counters it reads.
    const std::string frames = std::to_string(recording_->seen()) + " of " + std::to_string(recording_->frames());
    recording_.reset();
    throw ScriptError(recordCommand_->line, std::string(how) + " after " + frames + " frames of the recording");
}

void Runner::beforePoll() {
    if (pollObserver) pollObserver();
    if (recording_) {
        try {
            // Taken before the commands of this poll, so the picture shows the screen as the last
            // frame left it.
            if (recording_->frame(services_.canvas())) recording_.reset();
        } catch (const FileWriteError& e) {
            recording_.reset();
            throw ScriptError(recordCommand_->line, "cannot write " + escaped(recordCommand_->file, fileNameLimit) + ": " + e.reason());
        }
    }
    // With `key +` and `polls 2`, one poll presses the key, gets two grants and uses one; the next
    // uses the other; the third reads on. The end of the script is thus noticed only once the last
    // grants are used up.
    while (granted_ == 0) {
        if (next_ == script_.size()) throw EndOfScript{};
        execute(script_[next_++]);
    }
    --granted_;
}

// Takes one command per call, where beforePoll loops.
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
        // EndOfScript, thrown inside a hook, unwinds the program to here and leaves `ended` false.
        // A ScriptError passes through to the caller.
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
