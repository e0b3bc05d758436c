// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/whole_file.h"

#include <QFileInfo>

namespace zeltrav4 {

bool WholeFile::open() {
    const QFileInfo target(file_.fileName());
    if (target.exists() && !target.isFile()) {
        error_ = QStringLiteral("het is geen gewoon bestand");
        return false;
    }
    // Unbuffered, so that a short write (a full disk, a size limit) reaches
    // the writer as one, rather than being lost in a buffer's flush.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

bool WholeFile::write(const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file_.write(data + done, size - done);
        if (n <= 0) {
            error_ = file_.errorString();
            return false;
        }
        done += n;
    }
    return true;
}

bool WholeFile::commit() {
    if (!file_.commit()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

}  // namespace zeltrav4
