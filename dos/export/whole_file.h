// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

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

// A file that appears whole or not at all: written to a new temporary file
// in the target's folder, created exclusively, and renamed onto the target
// by commit(). The target must be a regular file if it exists. Unless
// committed, the temporary file is removed again, also when the process is
// ended by a signal that installWriteSignalCleanup() handles. One at a time.
class WholeFile {
public:
    // Throws FileWriteError.
    explicit WholeFile(const std::string& target);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    std::FILE* stream() const { return file_; }
    const std::string& target() const { return target_; }

    // The error of a failed write to stream(), for a FileWriteError.
    std::string writeErrorReason() const;

    // Closes the file and renames it onto the target; throws FileWriteError.
    void commit();

private:
    std::string target_;
    std::string name_;
    std::FILE* file_ = nullptr;
};

// Makes SIGTERM, SIGINT and SIGHUP end the process with exit code 128 + N,
// removing the temporary file of a WholeFile being written. A signal already
// ignored stays ignored.
void installWriteSignalCleanup();

}  // namespace zeltravdos
