// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltravdos-headless SCRIPT: runs the program on the headless device,
// driven by a script from the file SCRIPT, or from standard input for "-":
// scripted runs of zeltravdos, for tests and for pictures.
#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/command_line.h"
#include "platform/device_settings.h"
#include "platform/errors.h"
#include "export/whole_file.h"
#include "app/headless/runner.h"
#include "app/headless/script.h"
#include "scene/texts.h"
#include "scene/start_settings.h"

namespace {

// Printed in front of the help text, and with the hint when the command line names no script.
constexpr const char* usageText =
    "Usage: zeltravdos-headless [SETTING...] SCRIPT\n"
    "       zeltravdos-headless [SETTING...] -\n";

// The limits and defaults quoted here are plain text: a change in the script parser does not reach
// them.
constexpr const char* helpText =
    "Runs zeltravdos on an invisible 640x480 screen, driven by a script read\n"
    "from the file SCRIPT or, for -, from standard input, with the start\n"
    "SETTINGs and --palette of zeltravdos --help (keys read at the first polls).\n"
    "At the end it prints \"polls N beeps N\", after \"ended\" when the\n"
    "program ended by itself (Esc).\n"
    "\n"
    "Script lines: polls N (let the animation poll the keyboard N times),\n"
    "key NAME (a key press: a character, or Esc, Enter, Space, F1, F2, Left,\n"
    "Right, Up, Down), press (a key-down with no character, as of Shift),\n"
    "clock SECONDS (the time of day), shot FILE (the screen as a PNG),\n"
    "record FILE FRAMES [EVERY] (the next FRAMES frames as an animated GIF,\n"
    "a picture every EVERY frames, 8 unless given); # starts a comment.\n"
    "Counts are at most 10^18. A word in double quotes may hold blanks, and\n"
    "\\\" and \\\\ for a quote and a backslash: shot \"Mijn afbeeldingen/a.png\".\n"

    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "Exit status: 0 when the script ran; 2 for a bad command line or script,\n"
    "a picture or the closing line not written; 3 for an internal error;\n"
    "128 + N when ended by signal N.\n"
    "The manual: man zeltravdos-headless\n";

// Follows errors in the command line only; errors in the script name a line instead.
constexpr const char* hint = "Try \"zeltravdos-headless --help\" for more information.\n";

// Opens the script file; an empty result, or the system's reason it cannot be read.
std::string openScript(const std::string& path, std::ifstream& file) {
    // A stream need not set errno when it fails to open, so a value left from an earlier call
    // would pass for the reason; with none set, EIO stands in.
    errno = 0;
    file.open(path);
    if (!file) return std::strerror(errno != 0 ? errno : EIO);
    std::error_code ignored;
    // Opening a directory for reading can succeed, and only the reads then fail, so it is refused
    // here by name. The error_code overload keeps the check from throwing; if the check itself
    // fails, the file counts as no directory.
    if (std::filesystem::is_directory(path, ignored)) return std::strerror(EISDIR);
    return {};
}

// A standard descriptor the caller closed stays taken, by one that fails
// as the closed one did: no file the runner opens takes its place, to get
// the closing line or a message written into it.
void holdClosedStandardDescriptors() {
    // open() gives the lowest free descriptor, so going upwards each closed one gets its own
    // number back. With 0 and 2 closed, the first pass fills 0, the second finds 1 open, and the
    // third fills 2.
    for (const int fd : {0, 1, 2}) {
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            // The access modes are the wrong way round on purpose: reading from 0 or writing to 1
            // or 2 still fails. A writable /dev/null would swallow the closing line and the run
            // would return 0. The descriptor stays open until the process ends.
            [[maybe_unused]] const int held = open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zeltravdos;
    using namespace zeltravdos::headless;
    // Comes before anything here opens a file, as the script or a picture could otherwise land on
    // descriptor 0, 1 or 2.
    holdClosedStandardDescriptors();
    const CommandLine line = parseCommandLine(argc, argv, 1, {}, [](std::string_view name) {
        return StartSettingsBuilder::knows(name) || isDeviceSetting(name, false);
    });
    switch (line.action) {
        case CommandLine::Action::help: std::cout << usageText << helpText; return 0;
        case CommandLine::Action::version: std::cout << versionLine() << "\n"; return 0;
        case CommandLine::Action::error: std::cerr << "zeltravdos-headless: " << line.error << "\n" << hint; return 2;
        case CommandLine::Action::run: break;
    }
    StartSettings settings;
    DeviceSettings deviceSettings;
    // A copy, as `line` is const. Both readers work on it, and the second runs only when the first
    // refused nothing, so one refusal at most is shown.
    auto values = line.values;
    std::string refusal = takeDeviceSettings(values, deviceSettings, false);
    if (refusal.empty()) refusal = readStartSettings(values, settings);
    if (!refusal.empty()) {
        std::cerr << "zeltravdos-headless: " << refusal << "\n" << hint;
        return 2;
    }
    // Checked after the settings, so a bad setting is reported even when the script is missing
    // too. From here on operands.front() exists.
    if (line.operands.empty()) {
        std::cerr << usageText << hint;
        return 2;
    }
    // Standard input through a file buffer of its own, which reports read errors.
    std::ios::sync_with_stdio(false);
    installWriteSignalCleanup();
    useCatalogue(environmentCatalogue());
    try {
        // The whole script is parsed before the runner exists: a mistake in its last line stops
        // the run before the first command has pressed a key or written a picture.
        std::vector<Command> script;
        const std::string& path = line.operands.front();
        if (path == "-") {
            script = parseScript(std::cin);
        } else {
            // Read to its end inside this block, so the file is closed again before the program
            // runs.
            std::ifstream file;
            const std::string reason = openScript(path, file);
            if (!reason.empty()) {
                std::cerr << "zeltravdos-headless: cannot read " << path << ": " << reason << "\n";
                return 2;
            }
            script = parseScript(file);
        }
        Runner runner(std::move(script), std::move(settings), deviceSettings.palette);
        const Outcome outcome = runner.run();
        // Cleared so that a reason given below belongs to this write. std::endl flushes, which
        // brings a full disk or a closed output to light here instead of after the exit status is
        // settled.
        errno = 0;
        std::cout << (outcome.ended ? "ended " : "") << "polls " << outcome.polls << " beeps " << outcome.beeps << std::endl;
        if (!std::cout) {
            std::cerr << "zeltravdos-headless: cannot write the closing line: "
                      << (errno != 0 ? std::strerror(errno) : "write error") << "\n";
            return 2;
        }
        // Also the status when the program ended by itself, whatever its exit code: the status
        // tells how the script fared.
        return 0;
    } catch (const ScriptError& e) {
        // Catches errors from parsing and from the run alike; in the second case the commands
        // before that line have already taken effect.
        std::cerr << "zeltravdos-headless: line " << e.line() << ": " << e.what() << "\n";
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "zeltravdos-headless: internal error: " << e.what() << "\n";
        return 3;
    }
}
