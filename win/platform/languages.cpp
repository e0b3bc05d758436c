// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace zeltrav4 {

namespace {

const QString source = QStringLiteral("nl");  // the language of the texts in the code
const QString ownFolder = QStringLiteral(":/i18n");
// Dutch and English numbers follow the system's locale, as they always have
// (a point under C); the other languages write theirs as their schools do.
const QStringList systemNumbers{source, QStringLiteral("en")};

// "en_GB.UTF-8@euro" and "en-GB" name the language "en"; C and POSIX none.
QString languagePart(const QString& name) {
    // Without a regular expression: the first one compiled costs the start-up
    // about a megabyte of memory and a few milliseconds.
    qsizetype end = 0;
    while (end < name.size() && !QStringView(u"_.@-").contains(name[end])) ++end;
    const QString part = name.left(end).toLower();
    return part == u'c' || part == QStringLiteral("posix") ? QString() : part;
}

// The value of the first of `variables` that is set, or none.
QString firstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return {};
}

}  // namespace

QStringList environmentLanguages() {
    QStringList out;
    for (const QString& name : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) out << name;
    const QString messages = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (!messages.isEmpty()) out << messages;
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

std::optional<QLocale> Translations::numbersFor(const QString& language, const QString& systemLocale) {
    // A system locale of the language itself (de_CH, fr_CA) keeps its format.
    if (systemNumbers.contains(language) || languagePart(systemLocale) == language) return std::nullopt;
    return QLocale(language);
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
    // The system's numbers are those of LC_ALL, LC_NUMERIC or LANG, as Qt
    // reads them (QLocale::system().name() follows LANGUAGE too, they do not).
    if (const std::optional<QLocale> numbers = numbersFor(language_, firstSet({"LC_ALL", "LC_NUMERIC", "LANG"}))) {
        numbers_ = std::make_unique<QLocale>();
        QLocale::setDefault(*numbers);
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
    if (numbers_) QLocale::setDefault(*numbers_);
}

}  // namespace zeltrav4
