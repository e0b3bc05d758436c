// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4's language: chosen from the environment as desktop programs
// choose it; English throughout the window, its help and its names for
// screen readers; Dutch under C with Qt's own dialogs in Dutch too.
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/languages.h"
#include "platform/whole_file.h"
#include "scene/form_hlp.h"
#include "scene/picture_export.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// The environment of one case: each variable set, or unset where null.
void setEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    for (const auto& [name, value] : variables) {
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
}

// What a save dialog of Qt's own shows: its "Look in" label and its two buttons.
struct DialogTexts {
    QString lookIn, accept, reject;
};
DialogTexts saveDialogTexts() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    if (!box || !label || box->buttons().size() != 2) return {};
    return {label->text(), box->button(QDialogButtonBox::Save) ? box->button(QDialogButtonBox::Save)->text() : QString(),
            box->button(QDialogButtonBox::Cancel) ? box->button(QDialogButtonBox::Cancel)->text() : QString()};
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useProgramStyle(); }
    void cleanup() { setEnvironment(nullptr, nullptr, nullptr, "C"); }

    void chosenByTheEnvironment_data() {
        QTest::addColumn<QByteArrayList>("environment");  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "-" unset
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << QByteArrayList{"-", "-", "-", "-"} << "nl";
        QTest::newRow("C") << QByteArrayList{"-", "-", "-", "C"} << "nl";
        QTest::newRow("LANGUAGE=en under C") << QByteArrayList{"en", "-", "-", "C"} << "en";
        QTest::newRow("not generated") << QByteArrayList{"-", "en_GB.UTF-8", "-", "-"} << "en";
        QTest::newRow("LC_ALL over LANG") << QByteArrayList{"-", "POSIX", "-", "en_US.UTF-8"} << "nl";
        QTest::newRow("LC_MESSAGES") << QByteArrayList{"-", "-", "en_IE@euro", "nl_NL.UTF-8"} << "en";
        QTest::newRow("first with a catalogue") << QByteArrayList{"fr:en_AU:nl", "-", "-", "nl_BE"} << "en";
        QTest::newRow("Dutch first") << QByteArrayList{"nl:en", "-", "-", "en_US"} << "nl";
        QTest::newRow("no French") << QByteArrayList{"-", "-", "-", "fr_FR.UTF-8"} << "nl";
    }
    void chosenByTheEnvironment() {
        QFETCH(QByteArrayList, environment);
        QFETCH(QString, chosen);
        auto value = [&](int i) { return environment[i] == "-" ? nullptr : environment[i].constData(); };
        setEnvironment(value(0), value(1), value(2), value(3));
        const Translations translations(environmentLanguages());
        QCOMPARE(translations.language(), chosen);
        QVERIFY2(translations.hasQtCatalogue(), "Qt's own catalogue is missing: qt6-translations-l10n");
    }

    void englishUnderLanguageEn() {
        setEnvironment("en", nullptr, nullptr, "C");
        const Translations translations(environmentLanguages());
        QCOMPARE(translations.language(), QStringLiteral("en"));
        auto form = openForm(true);
        QVERIFY(form);
        QCOMPARE(form->Frame1->title(), QStringLiteral("Seen from"));
        QCOMPARE(form->Option1->text(), QStringLiteral("Rest frame"));
        QCOMPARE(form->Option2->text(), QStringLiteral("Mov. frame"));
        QCOMPARE(form->Check3->text(), QStringLiteral("&Lorentz"));
        QCOMPARE(form->Label2->text(), QStringLiteral("SloDwn : 0"));
        form->HScroll1->setValue(3);
        QCOMPARE(form->Label1->text(), QStringLiteral("v/c : 0.15"));
        // The captions fit the panel as the Dutch ones do.
        for (QWidget* w : {static_cast<QWidget*>(form->Option1), static_cast<QWidget*>(form->Option2)}) {
            QVERIFY2(w->sizeHint().width() <= form->Picture1->width(), qPrintable(w->objectName()));
        }
        QCOMPARE(form->surface->accessibleName(), QStringLiteral("light clocks"));
        QCOMPARE(form->x_mov_as->accessibleDescription(), QStringLiteral("x' axis of the moving frame"));
        QCOMPARE(form->Frame1->accessibleDescription(),
                 QStringLiteral("rest frame/moving frame (relativity of simultaneity)"));
        QCOMPARE(form->Command1->accessibleName(), QStringLiteral("End"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->HScroll3)->text(QAccessible::Name), QStringLiteral("arg y 300°"));
        for (const QString& missing : captionsMissingFromNames(*form)) QFAIL(qPrintable(missing));
        QCOMPARE(form->pictures->saveAction->text(), QStringLiteral("Save picture…"));
        QCOMPARE(form->pictures->recordAction->text(), QStringLiteral("Record cycle…"));
        const QStringList help = FormHlp::helpText().split(QStringLiteral("\r\n"));
        QCOMPARE(help.size(), 27);
        QCOMPARE(help[2], QStringLiteral("Watching light cones: light clocks ticking 'together' in two dimensions x,y ."));
        QCOMPARE(help[8], QStringLiteral("Time dilation t'/t (a longer tick of light across the direction of motion)"));
        QCOMPARE(help[18], QStringLiteral("toggle Seen from:   rest frame/moving frame (relativity of simultaneity)"));
        const DialogTexts dialog = saveDialogTexts();
        QCOMPARE(dialog.lookIn, QStringLiteral("Look in:"));
        QCOMPARE(dialog.accept, QStringLiteral("&Save"));
        QCOMPARE(dialog.reject, QStringLiteral("Cancel"));
    }

    void dutchUnderC() {
        setEnvironment(nullptr, nullptr, nullptr, "C");
        const Translations translations(environmentLanguages());
        QCOMPARE(translations.language(), QStringLiteral("nl"));
        auto form = openForm(true);
        QVERIFY(form);
        QCOMPARE(form->Frame1->title(), QStringLiteral("Standpunt"));
        QCOMPARE(form->Option2->text(), QStringLiteral("Bew. stelsel"));
        QCOMPARE(form->surface->accessibleName(), QStringLiteral("lichtklokken"));
        QCOMPARE(form->Command1->accessibleDescription(), QStringLiteral("het programma beëindigen"));
        QCOMPARE(form->pictures->saveAction->text(), QStringLiteral("Afbeelding opslaan…"));
        QCOMPARE(FormHlp::helpText().split(QStringLiteral("\r\n")).value(15),
                 QStringLiteral("hoek projectie y-as 'arg y':   0\u00B0 -> 360\u00B0"));
        const DialogTexts dialog = saveDialogTexts();
        QCOMPARE(dialog.lookIn, QStringLiteral("Zoeken in:"));
        QCOMPARE(dialog.accept, QStringLiteral("Op&slaan"));
        QCOMPARE(dialog.reject, QStringLiteral("Annuleren"));
    }

    // A file not written gives the system's reason in the program's
    // language: Dutch words of its own for the common ones, as under C the
    // C library has none, and in English the library's own.
    void systemReasonsInTheProgramsLanguage_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("dutch");  // "" for the C library's words in both languages
        QTest::newRow("EACCES") << EACCES << "toegang geweigerd";
        QTest::newRow("ENOENT") << ENOENT << "bestand of map bestaat niet";
        QTest::newRow("ENOSPC") << ENOSPC << "geen ruimte meer over op apparaat";
        QTest::newRow("EROFS") << EROFS << "bestandssysteem is alleen-lezen";
        QTest::newRow("EEXIST") << EEXIST << "bestand bestaat al";
        QTest::newRow("EISDIR") << EISDIR << "is een map";
        QTest::newRow("ENOTDIR") << ENOTDIR << "is geen map";
        QTest::newRow("ELOOP") << ELOOP << "te veel niveaus van symbolische koppelingen";
        QTest::newRow("EFBIG") << EFBIG << "bestand is te groot";
        QTest::newRow("EDQUOT") << EDQUOT << "schijfquotum is overschreden";
        QTest::newRow("ENXIO, a rare one") << ENXIO << "";
    }
    void systemReasonsInTheProgramsLanguage() {
        QFETCH(int, error);
        QFETCH(QString, dutch);
        const QString library = QString::fromLocal8Bit(std::strerror(error));
        setEnvironment(nullptr, nullptr, nullptr, nullptr);
        {
            const Translations translations(environmentLanguages());
            QCOMPARE(systemReason(error), dutch.isEmpty() ? library : dutch);
        }
        setEnvironment("en", nullptr, nullptr, nullptr);
        const Translations translations(environmentLanguages());
        QCOMPARE(systemReason(error), library);
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
