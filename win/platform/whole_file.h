// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QString>

#include "platform/new_file.h"

namespace zeltrav4 {

// A file that appears under its name whole or not at all
// (platform/new_file.h): an existing target must be a
// regular file the user may write and keeps its mode; a symbolic link is
// followed only when the user owns it and it leads to a regular file. A
// false result leaves the reason in error().
class WholeFile {
public:
    explicit WholeFile(const QString& path) : path_(path) {}

    bool open();
    // All of `data`, or false: a short write is tried again for its reason.
    bool write(const char* data, qint64 size);
    bool commit();
    QString error() const { return error_; }

private:
    bool fail(const files::WriteFailure& failure);

    QString path_;
    files::NewFile file_;
    QString error_;
};

// The system's reason for an errno value in the program's language: its own
// words for those a save meets most, the C library's for any other.
QString systemReason(int error);

}  // namespace zeltrav4
