// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/whole_file.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace zeltrav4 {

// The C library has words in Dutch only where a Dutch locale is installed,
// and the program is Dutch without one.
QString systemReason(int error) {
    // The macro only marks each literal for the translation tools; the lookup happens once, after
    // the switch, and finds a text only under the same context name.
    const char* text = nullptr;
    switch (error) {
        case EACCES: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "toegang geweigerd"); break;
        case EPERM: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "actie is niet toegestaan"); break;
        case ENOENT: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "bestand of map bestaat niet"); break;
        case ENOSPC: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "geen ruimte meer over op apparaat"); break;
        case EROFS: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "bestandssysteem is alleen-lezen"); break;
        case EEXIST: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "bestand bestaat al"); break;
        case EISDIR: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "is een map"); break;
        case ENOTDIR: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "is geen map"); break;
        case ELOOP: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "te veel niveaus van symbolische koppelingen"); break;
        case EFBIG: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "bestand is te groot"); break;
        case EDQUOT: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "schijfquotum is overschreden"); break;
        case ENAMETOOLONG: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "bestandsnaam is te lang"); break;
        case EIO: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "invoer-/uitvoerfout"); break;
        case EMFILE: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "te veel open bestanden"); break;
        case ETXTBSY: text = QT_TRANSLATE_NOOP("zeltrav4::WholeFile", "tekstbestand is in gebruik"); break;
        // Returns at once: strerror's text is in the C locale's encoding and has no entry to look
        // up.
        default: return QString::fromLocal8Bit(std::strerror(error));
    }
    return QCoreApplication::translate("zeltrav4::WholeFile", text);
}

// Stores the reason for error() and returns false whatever the kind, so that open() and commit()
// can end in `|| fail(...)` and write() can return it directly.
bool WholeFile::fail(const files::WriteFailure& failure) {
    using Kind = files::WriteFailure::Kind;
    switch (failure.kind) {
        case Kind::system: error_ = systemReason(failure.error); break;
        case Kind::notRegular: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is geen gewoon bestand"); break;
        case Kind::linkOfOtherUser: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling van een andere gebruiker"); break;
        case Kind::linkToMissing: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling naar een bestand dat er niet is"); break;
        case Kind::linkToFolder: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling naar een map"); break;
        case Kind::linkToNonRegular: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het is een symbolische koppeling naar iets anders dan een gewoon bestand"); break;
        case Kind::linkOnTheWay: error_ = QCoreApplication::translate("zeltrav4::WholeFile", "het pad loopt via een symbolische koppeling van een andere gebruiker in een map die voor iedereen open staat"); break;
    }
    return false;
}

bool WholeFile::open() {
    // encodeName() gives the path in the file system's encoding. The right side of || runs only
    // when opening failed, so failure() is read just then.
    return file_.open(QFile::encodeName(path_).toStdString()) || fail(file_.failure());
}

// Needs the descriptor of a successful open(). A size of zero writes nothing and returns true.
// After a false result part of the data may already be written, and nothing here undoes that.
bool WholeFile::write(const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        // A short write moves `done` on: of 10000 bytes with 4096 taken, the next call offers the
        // remaining 5904 from offset 4096.
        const ssize_t n = ::write(file_.descriptor(), data + done, std::size_t(size - done));
        // A signal came before a byte was written, so the same piece is offered again.
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 sets no errno, so ENOSPC stands in for what would be a stale value;
        // stopping here also keeps the loop from spinning without progress.
        if (n <= 0) return fail({files::WriteFailure::Kind::system, n < 0 ? errno : ENOSPC});
        done += n;
    }
    return true;
}

bool WholeFile::commit() { return file_.commit() || fail(file_.failure()); }

}  // namespace zeltrav4
