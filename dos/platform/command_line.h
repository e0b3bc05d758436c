// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeltravdos {

// The command line of a program whose only options are --help (-h) and
// --version; "--" ends the options and "-" is an operand (standard input).
struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    std::vector<std::string> operands;
    std::string error;  // for Action::error: what is wrong, without the program name
};

// Reads argv[1..argc-1] in order: the first of --help, --version or an
// unknown option decides; otherwise at most maxOperands operands.
CommandLine parseCommandLine(int argc, const char* const* argv, std::size_t maxOperands);

// A word from the command line as a message quotes it: in double quotes,
// control bytes, quotes and backslashes escaped, long words cut short.
std::string quotedArgument(std::string_view word);

// "zeltrav 1.0.0": the version line of every program of the project.
std::string versionLine();

}  // namespace zeltravdos
