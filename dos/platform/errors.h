// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <stdexcept>
#include <string>

namespace zeltravdos {

// A call outside the service layer's limits: a fault in the program, which
// main reports in one line before it stops.
class UsageError : public std::logic_error {
public:
    explicit UsageError(const std::string& what) : std::logic_error(what) {}
};

// Thrown by endProgram and by a closed window; main returns the exit code.
struct ProgramEnd {
    int exitCode = 0;
};

}  // namespace zeltravdos
