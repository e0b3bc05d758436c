// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <optional>

namespace zeltrav4 {

// The languages the environment names, in their order: the list in
// LANGUAGE, then the first set of LC_ALL, LC_MESSAGES and LANG. A locale
// need not be generated on the machine to count.
QStringList environmentLanguages();

// The program in the first of `languages` that it has a catalogue for
// (":/i18n/zeltrav4_LL.qm"), Dutch, its own language, when none has one;
// and Qt's own dialogs in the same language, from Qt's catalogues
// (qtbase_LL.qm). Each name is a locale name ("en_GB.UTF-8", "C") or a
// language tag ("en-GB"). Numbers (QLocale()) in German and French take the
// language's format unless the system's locale is of that language; in
// Dutch and English they follow the system's. The translators and the
// format stay while this lives; texts made before it are not changed.
class Translations {
public:
    explicit Translations(const QStringList& languages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    QString language() const { return language_; }  // "nl", "en", "de", "fr"
    bool hasQtCatalogue() const { return qt_ != nullptr; }

    // The number format of `language` where the system's numbers are those
    // of `systemLocale` (a locale name): none, the system's own, in Dutch and
    // English and where that locale is of the language; else the language's.
    static std::optional<QLocale> numbersFor(const QString& language, const QString& systemLocale);

    // The languages zeltrav4 has a catalogue for, Dutch first.
    static QStringList available();

private:
    QString language_;
    std::unique_ptr<QTranslator> own_, qt_;
    std::unique_ptr<QLocale> numbers_;  // the format before, where this one changed it
};

}  // namespace zeltrav4
