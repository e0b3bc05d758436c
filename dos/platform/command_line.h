// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeltravdos {

// The command line of a program whose options are --help (-h), --version
// and the flags it names, and options with a value (--NAME VALUE or
// --NAME=VALUE); "--" ends the options and "-" is an operand (standard input).
struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    std::vector<std::string> operands;
    std::vector<std::string> flags;  // the program's own flags that were given
    std::vector<std::pair<std::string, std::string>> values;  // NAME (without "--") and VALUE, in order
    std::string error;  // for Action::error: what is wrong, without the program name

    bool has(std::string_view flag) const;
};

// Reads argv[1..argc-1] in order: the first of --help, --version or a
// mistake decides (an unknown option, named without its "=VALUE", a value
// missing, or one for an option that takes none); otherwise at most
// maxOperands operands, any of the program's own flags, and the options
// that `takesValue` names.
CommandLine parseCommandLine(int argc, const char* const* argv, std::size_t maxOperands,
                             const std::vector<std::string_view>& ownFlags = {},
                             const std::function<bool(std::string_view)>& takesValue = {});

// A word from the command line as a message quotes it: in double quotes,
// control characters (C1 too), quotes and backslashes escaped, long words
// cut short.
std::string quotedArgument(std::string_view word);

// "zeltrav 1.0.0": the version line of every program of the project.
std::string versionLine();

}  // namespace zeltravdos
