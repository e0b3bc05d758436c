// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "export/new_file.h"

namespace zeltravdos {

// "cannot write PATH: REASON".
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const std::string& path, const std::string& reason)
        : std::runtime_error("cannot write " + path + ": " + reason), reason_(reason) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// A file that appears whole or not at all (export/new_file.h): the new file unnamed or beside the target,
// put in place by commit(); an existing target a regular file the user may
// write, which keeps its mode; a symbolic link followed only when the user
// owns it and it leads to a regular file.
class WholeFile {
public:
    // Throws FileWriteError.
    explicit WholeFile(const std::string& target);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    std::FILE* stream() const { return stream_; }
    const std::string& target() const { return target_; }

    // The error of a failed write to stream(), for a FileWriteError.
    std::string writeErrorReason() const;

    // Closes the file and puts it in place; throws FileWriteError.
    void commit();

private:
    std::string target_;
    files::NewFile file_;
    std::FILE* stream_ = nullptr;
};

// The reason a FileWriteError gives for a failure.
std::string failureReason(const files::WriteFailure& failure);

// Ignores SIGXFSZ (a size limit is a failed write) and makes the signals that
// would end the process remove the named new file of a WholeFile first (exit
// code 128 + N). A signal already ignored stays ignored.
void installWriteSignalCleanup();

}  // namespace zeltravdos
