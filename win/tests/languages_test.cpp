// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4's language: chosen from the environment as desktop programs
// choose it; each language throughout the window, its help, its names for
// screen readers, Qt's own dialogs and its numbers; Dutch under C; every
// panel caption within its control in every language.
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/languages.h"
#include "platform/whole_file.h"
#include "scene/keyboard_access.h"
#include "scene/keys_window.h"
#include "scene/form_hlp.h"
#include "scene/picture_export.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// The environment of one case: each variable set, or unset where null.
void setEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
    // Null and empty differ here: null removes the variable, an empty string would leave it set
    // with no value. The change holds for the whole process, so each test sets all four and
    // cleanup() puts back a plain C environment.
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
    // All three stay empty if the dialog is not built as expected, and the comparisons in the
    // tests then fail with an empty text instead of crashing on a null pointer.
    QString lookIn, accept, reject;
};
// The dialog is built but not shown. Its texts are fetched as it is built, so the Translations
// object under test must already exist when this is called.
DialogTexts saveDialogTexts() {
    QFileDialog dialog;
    // A native dialog would have none of the child widgets looked up below, so Qt's own has to be
    // asked for first.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // In save mode the accepting button is Save; in the default open mode the lookup of Save would
    // find nothing.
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
        QTest::newRow("first with a catalogue") << QByteArrayList{"es:en_AU:nl", "-", "-", "nl_BE"} << "en";
        QTest::newRow("Dutch first") << QByteArrayList{"nl:en", "-", "-", "en_US"} << "nl";
        QTest::newRow("no Spanish") << QByteArrayList{"-", "-", "-", "es_ES.UTF-8"} << "nl";
        QTest::newRow("LANGUAGE=de under C") << QByteArrayList{"de", "-", "-", "C"} << "de";
        QTest::newRow("German, Austrian") << QByteArrayList{"-", "de_AT.UTF-8@euro", "-", "-"} << "de";
        QTest::newRow("French, Canadian") << QByteArrayList{"-", "-", "fr_CA.UTF-8", "en_US"} << "fr";
        QTest::newRow("French before German") << QByteArrayList{"fr-BE:de", "-", "-", "nl_NL"} << "fr";
        QTest::newRow("German for LANG") << QByteArrayList{"-", "-", "-", "de_DE.UTF-8"} << "de";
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

    // Each language throughout the window, its help, its names for screen
    // readers and Qt's own dialogs, its numbers in its format (the process
    // runs under C: Dutch and English keep the system's point).
    void inEachLanguage_data() {
        QTest::addColumn<QByteArray>("language");  // LANGUAGE; LANG is C
        QTest::addColumn<QStringList>("panel");    // Frame1, Option2, Check4, Label2, Label1 at v/c 0.15
        QTest::addColumn<QStringList>("names");    // the surface's name, the save action, the help's line 18
        QTest::addColumn<QStringList>("dialog");   // Qt's save dialog: "Look in", accept, reject
        QTest::newRow("nl") << QByteArray() << QStringList{"Standpunt", "Bew. stelsel", "&Tracing", "SloDwn : 0", "v/c : 0.15"}
                            << QStringList{"lichtklokken", "Afbeelding opslaan…",
                                           "toggel Standpunt:   ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)"}
                            << QStringList{"Zoeken in:", "Op&slaan", "Annuleren"};
        QTest::newRow("en") << QByteArray("en") << QStringList{"Seen from", "Mov. frame", "&Tracing", "SloDwn : 0", "v/c : 0.15"}
                            << QStringList{"light clocks", "Save picture…",
                                           "toggle Seen from:   rest frame/moving frame (relativity of simultaneity)"}
                            << QStringList{"Look in:", "&Save", "Cancel"};
        QTest::newRow("de") << QByteArray("de") << QStringList{"Bezugssystem", "Bewegt", "&Spur", "Zeitlupe: 0", "v/c: 0,15"}
                            << QStringList{"Lichtuhren", "Bild speichern…",
                                           "Umschalter Bezugssystem:   Ruhesystem/bewegtes System\n"
                                           "                           (Relativität der Gleichzeitigkeit)"}
                            << QStringList{"Suchen in:", "S&peichern", "Abbrechen"};
        QTest::newRow("fr") << QByteArray("fr") << QStringList{"Référentiel", "Mobile", "&Trace", "Ralenti\u00A0: 0", "v/c\u00A0: 0,15"}
                            << QStringList{"horloges de lumière", "Enregistrer l'image…",
                                           "bascule Référentiel\u00A0:   au repos/en mouvement (relativité de la simultanéité)"}
                            << QStringList{"Voir dans :", "&Enregistrer", "Annuler"};
    }
    void inEachLanguage() {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, panel);
        QFETCH(QStringList, names);
        QFETCH(QStringList, dialog);
        setEnvironment(language.isEmpty() ? nullptr : language.constData(), nullptr, nullptr, "C");
        const Translations translations(environmentLanguages());
        QCOMPARE(translations.language(), language.isEmpty() ? QStringLiteral("nl") : QString::fromLatin1(language));
        auto form = openForm(true);
        QVERIFY(form);
        form->HScroll1->setValue(3);
        QCOMPARE((QStringList{form->Frame1->title(), form->Option2->text(), form->Check4->text(), form->Label2->text(),
                              form->Label1->text()}),
                 panel);
        for (const QString& missing : captionsMissingFromNames(*form)) QFAIL(qPrintable(missing));
        const QStringList help = FormHlp::helpText().split(QStringLiteral("\r\n"));
        QCOMPARE(help.size(), 27);
        QCOMPARE((QStringList{form->surface->accessibleName(), form->pictures->saveAction->text(), help[18]}), names);
        // Qt's catalogues put a plain or a no-break space before the French
        // colon, by their version (6.4 and 6.8): either is Qt's own text.
        const auto plain = [](QString text) { return text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' '); };
        const DialogTexts texts = saveDialogTexts();
        QCOMPARE((QStringList{plain(texts.lookIn), plain(texts.accept), plain(texts.reject)}), dialog);
    }

    // What English adds for screen readers beyond the captions.
    void englishForScreenReaders() {
        setEnvironment("en", nullptr, nullptr, "C");
        const Translations translations(environmentLanguages());
        auto form = openForm(true);
        QVERIFY(form);
        QCOMPARE(form->Option1->text(), QStringLiteral("Rest frame"));
        QCOMPARE(form->Check3->text(), QStringLiteral("&Lorentz"));
        QCOMPARE(form->x_mov_as->accessibleDescription(), QStringLiteral("x' axis of the moving frame"));
        QCOMPARE(form->Frame1->accessibleDescription(),
                 QStringLiteral("rest frame/moving frame (relativity of simultaneity)"));
        QCOMPARE(form->Command1->accessibleName(), QStringLiteral("End"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->HScroll3)->text(QAccessible::Name), QStringLiteral("arg y 300°"));
        QCOMPARE(form->pictures->recordAction->text(), QStringLiteral("Record cycle…"));
        const QStringList help = FormHlp::helpText().split(QStringLiteral("\r\n"));
        QCOMPARE(help[2], QStringLiteral("Watching light cones: light clocks ticking 'together' in two dimensions x,y ."));
        QCOMPARE(help[8], QStringLiteral("Time dilation t'/t (a longer tick of light across the direction of motion)"));
    }

    // No caption of the panel is cut off in any language, at any value of
    // its bar: each text within its control's width as the panel places it.
    void captionsFitThePanel_data() {
        QTest::addColumn<QString>("language");
        const QStringList all = Translations::available();
        QVERIFY(all.contains("de") && all.contains("fr"));
        for (const QString& language : all) QTest::newRow(qPrintable(language)) << language;
    }
    void captionsFitThePanel() {
        QFETCH(QString, language);
        setEnvironment(nullptr, nullptr, nullptr, "C");
        const Translations translations({language});
        QCOMPARE(translations.language(), language);
        auto form = openForm(true);
        QVERIFY(form);
        // Where the style puts a control's text, and the text's own width,
        // which ends short of the panel's edge and a group's frame on it by a
        // pixel at least (the widest Dutch caption, "Bew. stelsel", by two).
        const auto fits = [](QWidget* w, const QRect& place, const QString& caption) {
            const int needed = place.left() + w->fontMetrics().horizontalAdvance(QString(caption).remove(u'&'));
            const int room = std::min(place.right() + 1, w->width() - 2);
            return needed <= room ? QString()
                                  : QStringLiteral("\"%1\" needs %2 pixels of %3").arg(caption).arg(needed).arg(room);
        };
        QStringList cut;
        for (QAbstractButton* b : form->Picture1->findChildren<QAbstractButton*>()) {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QStyle::SubElement contents = qobject_cast<QPushButton*>(b)   ? QStyle::SE_PushButtonContents
                                                : qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                              : QStyle::SE_RadioButtonContents;
            QRect place = b->style()->subElementRect(contents, &option, b);
            if (contents == QStyle::SE_PushButtonContents) {  // centred in its contents
                const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
                place.setLeft(place.left() + std::max(0, (place.width() - text) / 2));
            } else {
                place.setRight(b->width() - 1);
            }
            cut << fits(b, place, b->text());
        }
        for (QGroupBox* g : form->Picture1->findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            QRect place = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
            place.setRight(g->width() - 1);
            cut << fits(g, place, g->title());
        }
        const std::pair<QScrollBar*, QLabel*> readings[] = {
            {form->HScroll1, form->Label1}, {form->HScroll2, form->Label2}, {form->HScroll3, form->Label3}, {form->HScroll4, form->Label4}};
        for (const auto& [bar, label] : readings) {
            for (int v = bar->minimum(); v <= bar->maximum(); ++v) {
                bar->setValue(v);
                cut << fits(label, label->contentsRect(), label->text());
            }
        }
        cut.removeAll(QString());
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // No line of the help is wider than the widest Dutch one in the help
    // window's font: the window's size is made for the Dutch lines, and a
    // translation breaks a long text over two lines in the box.
    void helpAsWideAsTheDutch_data() { captionsFitThePanel_data(); }
    void helpAsWideAsTheDutch() {
        QFETCH(QString, language);
        const auto widest = [] {
            FormHlp help;
            const QFontMetrics metrics = help.Text1->fontMetrics();
            std::pair<int, QString> most{0, QString()};
            for (const QString& line : FormHlp::helpText().split(QRegularExpression(QStringLiteral("\r?\n")))) {
                most = std::max(most, std::pair{metrics.horizontalAdvance(line), line});
            }
            return most;
        };
        const auto dutch = widest();
        const Translations translations({language});
        QCOMPARE(translations.language(), language);
        const auto [width, line] = widest();
        QVERIFY2(width <= dutch.first, qPrintable(QStringLiteral("\"%1\": %2 pixels, the Dutch \"%3\" %4")
                                                       .arg(line).arg(width).arg(dutch.second).arg(dutch.first)));
    }

    // The keys underlined in the panel differ from each other in every
    // language, and the list of keys names them.
    void mnemonicsApartAndListed_data() { captionsFitThePanel_data(); }
    void mnemonicsApartAndListed() {
        QFETCH(QString, language);
        const Translations translations({language});
        auto form = openForm(true);
        QVERIFY(form);
        QStringList keys;
        for (QAbstractButton* b : form->Picture1->findChildren<QAbstractButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            if (key.isEmpty()) continue;
            QVERIFY2(!keys.contains(key.toString()), qPrintable(b->text() + " shares " + key.toString()));
            keys << key.toString();
        }
        QCOMPARE(keys.size(), 3);  // Lorentz, Tracing, End
        form->keyboard->showKeys();
        QStringList listed;
        for (QLabel* k : form->keyboard->keysWindow()->keys) listed << k->text().split(QStringLiteral(", "));
        for (const QString& key : keys) {
            QVERIFY2(listed.contains(QKeySequence(key).toString(QKeySequence::NativeText)), qPrintable(key));
        }
    }

    // Numbers: the system's format in Dutch and English and where the system's
    // locale is of the language; else the language's own.
    void numberFormat_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");  // LC_ALL, LC_NUMERIC or LANG
        QTest::addColumn<bool>("systems");    // the system's format kept
        QTest::addColumn<QString>("decimal");  // of 0.15 in the format shown
        QTest::newRow("nl under C") << "nl" << "C" << true << "";
        QTest::newRow("nl under nl_NL") << "nl" << "nl_NL.UTF-8" << true << "";
        QTest::newRow("en under de_DE") << "en" << "de_DE.UTF-8" << true << "";
        QTest::newRow("de under C") << "de" << "C" << false << "0,15";
        QTest::newRow("de under en_US") << "de" << "en_US.UTF-8" << false << "0,15";
        QTest::newRow("de under de_CH") << "de" << "de_CH.UTF-8" << true << "";
        QTest::newRow("fr under C.UTF-8") << "fr" << "C.UTF-8" << false << "0,15";
        QTest::newRow("fr under fr_CA") << "fr" << "fr_CA.UTF-8" << true << "";
        QTest::newRow("fr with none set") << "fr" << "" << false << "0,15";
    }
    void numberFormat() {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(bool, systems);
        QFETCH(QString, decimal);
        const std::optional<QLocale> numbers = Translations::numbersFor(language, system);
        QCOMPARE(!numbers, systems);
        if (numbers) QCOMPARE(numbers->toString(0.15, 'g', 15), decimal);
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

// The application is created before the first test and under the caller's environment, so a test
// may not rely on the language settings it started with.
QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
