// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "whole_file.h"

#include <QFileInfo>

namespace zeltrav4 {

bool WholeFile::open() {
    const QFileInfo target(file_.fileName());
    if (target.exists() && !target.isFile()) {
        error_ = QStringLiteral("het is geen gewoon bestand");
        return false;
    }
    if (!file_.open(QIODevice::WriteOnly)) {
        error_ = file_.errorString();
        return false;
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
