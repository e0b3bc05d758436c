// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace zeltrav4 {

namespace {

const QString source = QStringLiteral("nl");  // the language of the texts in the code
const QString ownFolder = QStringLiteral(":/i18n");

// "en_GB.UTF-8@euro" and "en-GB" name the language "en"; C and POSIX none.
QString languagePart(const QString& name) {
    // Without a regular expression: the first one compiled costs the start-up
    // about a megabyte of memory and a few milliseconds.
    qsizetype end = 0;
    while (end < name.size() && !QStringView(u"_.@-").contains(name[end])) ++end;
    const QString part = name.left(end).toLower();
    return part == u'c' || part == QStringLiteral("posix") ? QString() : part;
}

}  // namespace

QStringList environmentLanguages() {
    QStringList out;
    for (const QString& name : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) out << name;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            out << value;
            break;
        }
    }
    return out;
}

QStringList Translations::available() {
    QStringList out{source};
    for (const QString& file : QDir(ownFolder).entryList(QDir::Files, QDir::Name)) {
        if (!file.startsWith(QStringLiteral("zeltrav4_")) || !file.endsWith(QStringLiteral(".qm"))) continue;
        const QString language = file.mid(9).chopped(3);
        if (!out.contains(language)) out << language;
    }
    return out;
}

Translations::Translations(const QStringList& languages) : language_(source) {
    const QStringList have = available();
    for (const QString& name : languages) {
        const QString part = languagePart(name);
        if (have.contains(part)) {
            language_ = part;
            break;
        }
    }
    if (language_ != source) {
        own_ = std::make_unique<QTranslator>();
        if (own_->load(QStringLiteral("zeltrav4_") + language_, ownFolder)) {
            QCoreApplication::installTranslator(own_.get());
        } else {
            own_.reset();
        }
    }
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt_.get());
    } else {
        qt_.reset();  // the package that brings them is missing: Qt's dialogs stay in English
    }
}

Translations::~Translations() {
    if (own_) QCoreApplication::removeTranslator(own_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
}

}  // namespace zeltrav4
