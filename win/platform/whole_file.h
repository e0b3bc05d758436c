// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QSaveFile>
#include <QString>

namespace zeltrav4 {

// A file that appears under its name whole or not at all: written beside
// it and renamed onto it by commit(), or dropped. An existing target must
// be a regular file (after links). A false result leaves the reason in error().
class WholeFile {
public:
    explicit WholeFile(const QString& path) : file_(path) {}

    bool open();
    // All of `data`, or false: a short write is tried again for its reason.
    bool write(const char* data, qint64 size);
    bool commit();
    QString error() const { return error_; }

private:
    QSaveFile file_;
    QString error_;
};

}  // namespace zeltrav4
