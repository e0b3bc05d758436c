// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/whole_file.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace zeltrav4 {

// Drives file_ through open, write and commit, in that order, and turns a failure into a message
// for the user. A step that fails passes its cause to fail(), which stores the text in error_ and
// returns false as the step's own result.
bool WholeFile::fail(const files::WriteFailure& failure) {
    using Kind = files::WriteFailure::Kind;
    switch (failure.kind) {
        case Kind::system: error_ = QString::fromLocal8Bit(std::strerror(failure.error)); break;
        case Kind::notRegular: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is geen gewoon bestand"); break;
        case Kind::linkOfOtherUser: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling van een andere gebruiker"); break;
        case Kind::linkToMissing: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling naar een bestand dat er niet is"); break;
        case Kind::linkToFolder: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling naar een map"); break;
        case Kind::linkToNonRegular: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling naar iets anders dan een gewoon bestand"); break;
    }
    return false;
}

bool WholeFile::open() {
    return file_.open(QFile::encodeName(path_).toStdString()) || fail(file_.failure());
}

bool WholeFile::write(const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        // The system may take fewer bytes than asked: if 4096 of 10000 are taken, the next call
        // starts at 4096 and asks for 5904.
        const ssize_t n = ::write(file_.descriptor(), data + done, std::size_t(size - done));
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so ENOSPC stands in for a stale value, and the loop ends
        // instead of spinning without progress.
        if (n <= 0) return fail({files::WriteFailure::Kind::system, n < 0 ? errno : ENOSPC});
        done += n;
    }
    return true;
}

bool WholeFile::commit() { return file_.commit() || fail(file_.failure()); }

}  // namespace zeltrav4
