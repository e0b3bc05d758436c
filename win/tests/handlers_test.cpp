// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The control panel through real input events, and the help window.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "tests/form_fixture.h"
#include "scene/form_hlp.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// Sends mouse clicks and keys to the control panel and checks the settings, labels and redraw flag
// that follow, then the help window and the ways to end the program. Before every test init opens
// a new window and clears redrawPending, so a later true comes from the test's own input; cleanup
// removes the window and any help window still showing. clickPart works out the part's place anew
// for each click, since the thumb and trough move with the value. The executable has a second
// role: endEndsTheRunningProgram starts it again as a child, and main then runs endChild instead
// of the tests.
void clickPart(QScrollBar* bar, QStyle::SubControl part, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, part).center());
}

// Where the help window's frame belongs: its outer place and size.
QRect helpFrame(const QWidget* w) {
    // The widget serves only for its resolution, so the main window may stand in for the help
    // window. At 96 dpi this is place (4, 23) and size 632 by 450.
    return QRect(pixelsX(w, 60), pixelsY(w, 345), pixelsX(w, 9480), pixelsY(w, 6750));
}

// The inner sizes a help window has had from its show on.
class HelpSizes : public QObject {
public:
    // Stays empty until the first show, and eventFilter uses that emptiness as its sign that the
    // window has not appeared yet.
    QList<QSize> sizes;
    // Installed on the application, so it sees the events of all objects. Returning false passes
    // each one on to its receiver unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* help = qobject_cast<FormHlp*>(watched);
        if (help == nullptr) return false;
        if (event->type() == QEvent::Show) sizes << help->size();
        // Resizes before the show are left out: the window may be sized freely until it can be
        // seen.
        if (event->type() == QEvent::Resize && !sizes.isEmpty()) sizes << help->size();
        return false;
    }
};

// Counts visible windows only, so one that is closed but not yet destroyed is not taken for an
// open one.
QList<FormHlp*> helpWindows() {
    QList<FormHlp*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<FormHlp*>(w); h && h->isVisible()) found << h;
    return found;
}

// The help text, line by line.
const QStringList helpLines{
    "ZELTRAV 2D/3D",
    "*****************************",
    "Kijken naar Lichtkegels: 'samen' tikkende lichtklokken in twee dimensies x,y .",
    "Afbeelding naar keuze: 2D-ruimte(x,y) en 3D-tijdruimte of Minkowsky-ruimte (x,y,t).",
    "Schermvlak (u,v): standaard u=x,v=t; y-as hierin geprojecteerd.",
    "Ruststelsel = x,y,t . Bewegend stelsel = x',y,t' (y'=y).",
    "",
    "Effecten van Lorentz :",
    "Tijddilatatie t'/t (langere kloktijd loodrecht op bewegingsrichting)",
    "Lengtecontractie x'/x (gelijke kloktijden in alle richtingen: isotropie!)",
    "",
    "CONTROLS:",
    "*********",
    "snelheid bewegend stelsel beta = 'v/c':   -.9 -> +.9",
    "afspeelsnelheid 'SloDwn':   ~'snelheid' lichtstralen",
    QString::fromUtf8("hoek projectie y-as 'arg y':   0\u00B0 -> 360\u00B0"),
    "grootte projectie y-as 'mod y':   0.10 -> 1.20",
    "toggel View:   2D(x,y)/3D(x,t,y)",
    "toggel Standpunt:   ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)",
    "vlag Lorentz:   L.-vervormingen tonen On/Off",
    "vlag Tracing:   spoor lichtstralen trekken (=lichtkegel tonen) On/Off",
    "",
    "TIP: maak het x,y-vlak tot schermvlak u,v en zie de lichtklokken",
    QString::fromUtf8("'ruimtelijk' aan het werk -> View 2D; arg y=270\u00B0; mod y=1.00"),
    "",
    "TIP: eens aangeklikt, kunnen de scrollcontrols bediend worden met",
    "pijltjestoetsen en page up/down toetsen",
};

}  // namespace

// The window is a member so that init can replace it for each test, and for each data row of a
// test that has them.
class HandlersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        // Set again each time, because labelsInTheUsersNumberFormat changes the default for the
        // whole process and would otherwise turn the points in later labels into commas.
        QLocale::setDefault(QLocale::c());
        form = openForm(true);
        QVERIFY(form);
        form->Picture1->show();  // as a running cycle leaves it
        form->redrawPending = false;
    }
    void cleanup() {
        form.reset();
        // Help windows are top-level windows of their own, so they are looked up after the main
        // window is gone. The loop runs over a separate list, which deleting the windows does not
        // disturb.
        for (FormHlp* h : helpWindows()) delete h;
    }

    void speedBar() {
        clickPart(form->HScroll1, QStyle::SC_ScrollBarAddLine, 3);
        QCOMPARE(form->Label1->text(), QStringLiteral("v/c : 0.15"));  // not 0.15000000000000002
        // Three steps of 0.05 give 0.15000000000000002 in a double. The expected value uses the
        // same product, so both sides match exactly, while the label shows the rounded number.
        QCOMPARE(form->beta, 3 * 0.05);
        QVERIFY(form->redrawPending);
        // 3 + 20 would be 23, but the bar stops at its maximum 18, and 18 * 0.05 = 0.9.
        clickPart(form->HScroll1, QStyle::SC_ScrollBarAddLine, 20);
        QCOMPARE(form->HScroll1->value(), 18);
        QCOMPARE(form->Label1->text(), QStringLiteral("v/c : 0.9"));
        // gamma is 1 / sqrt(1 - beta * beta): 1 / sqrt(0.19) = 2.2941573. Beta is squared, so -0.9
        // gives the same value below.
        QVERIFY(std::abs(form->gamma - 2.2941573) < 1e-6);
        form->HScroll1->setFocus();
        // From 18 down to -18 takes 36 presses; the other four must leave the bar at its minimum.
        for (int i = 0; i < 40; ++i) QTest::keyClick(form->HScroll1, Qt::Key_Left);
        QCOMPARE(form->Label1->text(), QStringLiteral("v/c : -0.9"));
        QVERIFY(std::abs(form->gamma - 2.2941573) < 1e-6);
        // End jumps to 18, and since the large change of this bar is also 1, 18 presses of Page Up
        // lead back to 0.
        QTest::keyClick(form->HScroll1, Qt::Key_End);
        for (int i = 0; i < 18; ++i) QTest::keyClick(form->HScroll1, Qt::Key_PageUp);
        QCOMPARE(form->HScroll1->value(), 0);
        QCOMPARE(form->Label1->text(), QStringLiteral("v/c : 0"));
        QCOMPARE(form->gamma, 1.0);
    }

    void playSpeedBarLeavesThePictureAlone() {
        // Six clicks reach the minimum -6 and two more change nothing. Each step is a factor of
        // 1.5: 1000 / 1.5^6 = 87.7915.
        clickPart(form->HScroll2, QStyle::SC_ScrollBarSubLine, 8);
        QCOMPARE(form->Label2->text(), QStringLiteral("SloDwn : -6"));
        QVERIFY(std::abs(form->slowLite - 87.7915) < 1e-3);
        // Twelve clicks lead from -6 to 6, and 1000 * 1.5^6 = 11390.625.
        clickPart(form->HScroll2, QStyle::SC_ScrollBarAddPage, 14);
        QCOMPARE(form->Label2->text(), QStringLiteral("SloDwn : 6"));
        QVERIFY(std::abs(form->slowLite - 11390.625) < 1e-9);
        // Unlike the other three bars, this one changes only the pace, so it must not ask for a
        // clean surface.
        QVERIFY(!form->redrawPending);
    }

    void projectionBars() {
        clickPart(form->HScroll3, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(form->Label3->text(), QStringLiteral("arg y : 302"));
        clickPart(form->HScroll3, QStyle::SC_ScrollBarAddPage);
        QCOMPARE(form->Label3->text(), QStringLiteral("arg y : 312"));
        QVERIFY(form->redrawPending);
        // Cleared between the two bars, so that each is shown to set the flag by itself.
        form->redrawPending = false;
        clickPart(form->HScroll4, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(form->Label4->text(), QStringLiteral("mod y : 0.46"));
        QVERIFY(form->redrawPending);
        // The y axis is drawn at length mod y and angle arg y, so its u part is 0.46 * cos(312
        // degrees), about 0.31.
        QCOMPARE(form->yU, 0.46 * std::cos(form->pi * 312 / 180));
        // The setting the help text recommends: the x,y plane flat on the screen, +y down.
        form->HScroll3->setFocus();
        // 312 - 4 * 10 = 272, and one small step of 2 gives 270.
        for (int i = 0; i < 4; ++i) QTest::keyClick(form->HScroll3, Qt::Key_PageUp);
        for (int i = 0; i < 1; ++i) QTest::keyClick(form->HScroll3, Qt::Key_Left);
        QCOMPARE(form->HScroll3->value(), 270);
        form->HScroll4->setFocus();
        // Page Down raises the value: 46 + 5 * 10 = 96, and four small steps give 100.
        for (int i = 0; i < 5; ++i) QTest::keyClick(form->HScroll4, Qt::Key_PageDown);
        for (int i = 0; i < 4; ++i) QTest::keyClick(form->HScroll4, Qt::Key_Right);
        QCOMPARE(form->HScroll4->value(), 100);
        QCOMPARE(form->Label4->text(), QStringLiteral("mod y : 1"));
        // The cosine of 270 degrees comes out as a tiny number and not as zero, because pi is
        // rounded; hence the tolerance. The sine is exactly -1.
        QVERIFY(std::abs(form->yU) < 1e-12);
        QCOMPARE(form->yV, -1.0);
        // 100 + 30 would pass the maximum, so the bar stops at 120. On the way back it stops at
        // its minimum 10, shown as 0.1.
        clickPart(form->HScroll4, QStyle::SC_ScrollBarAddPage, 3);
        QCOMPARE(form->Label4->text(), QStringLiteral("mod y : 1.2"));
        clickPart(form->HScroll4, QStyle::SC_ScrollBarSubPage, 12);
        QCOMPARE(form->Label4->text(), QStringLiteral("mod y : 0.1"));
    }

    void labelsInTheUsersNumberFormat() {
        // Set after the window has been opened: the labels must take the locale at the moment they
        // are rewritten, not the one from the start.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        clickPart(form->HScroll1, QStyle::SC_ScrollBarSubLine, 3);
        QCOMPARE(form->Label1->text(), QStringLiteral("v/c : -0,15"));
        clickPart(form->HScroll4, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(form->Label4->text(), QStringLiteral("mod y : 0,46"));
    }

    void optionButtons() {
        QTest::mouseClick(form->Option2, Qt::LeftButton);
        QVERIFY(form->viewFromMoving);
        QVERIFY(form->redrawPending);
        form->redrawPending = false;
        QTest::mouseClick(form->Option1, Qt::LeftButton);
        QVERIFY(!form->viewFromMoving);
        QVERIFY(form->redrawPending);
        QTest::mouseClick(form->Option4, Qt::LeftButton);
        QVERIFY(!form->view3D);
        // Choosing a view in Frame2 must not undo the standpoint chosen in Frame1.
        QVERIFY(form->Option1->isChecked());  // the two groups are apart
        QTest::mouseClick(form->Option3, Qt::LeftButton);
        QVERIFY(form->view3D);
    }

    void checkBoxesByMouseKeyAndMnemonic() {
        // Clicks near the left edge, on the box itself, so that the hit does not depend on how
        // wide the caption is.
        QTest::mouseClick(form->Check3, Qt::LeftButton, {}, QPoint(6, form->Check3->height() / 2));
        QVERIFY(form->showLorentz);
        QVERIFY(form->redrawPending);
        form->Check3->setFocus();
        QTest::keyClick(form->Check3, Qt::Key_Space);
        QVERIFY(!form->showLorentz);
        form->activateWindow();
        // The key goes to the window and not to the check box, so it works only through the
        // shortcut. Shortcuts need an active window, and activation may come late, hence the
        // polling.
        QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(form->showLorentz);
        QTest::keyClick(form.get(), Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(form->tracing);
        QVERIFY(form->Check4->isChecked());
        QTest::keyClick(form.get(), Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(!form->tracing);
    }

    void lorentzInTheSpaceViewShowsNothingUntilTheSpaceTimeView() {
        QTest::mouseClick(form->Option4, Qt::LeftButton);
        form->Check3->setChecked(true);
        form->Timer1_Timer();
        // This world length and gammaLength mark two points on the vertical axis u = 0; the pixel
        // halfway between them must stay black in the 2D view.
        const double L = form->unitLength;
        QCOMPARE(Picture(*form).at(0, 0.5 * (L + form->gammaLength)), black);
        // 12 * 0.05 gives v/c 0.6 and gamma 1 / sqrt(1 - 0.36) = 1.25, which sets the two lengths
        // clearly apart.
        form->HScroll1->setValue(12);
        QTest::mouseClick(form->Option3, Qt::LeftButton);
        Picture first(*form);
        // Keeps the surface as it is after the first step, before later steps can draw over the
        // line that is looked for.
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn == 1) first.image = form->surface->image();
        });
        form->Timer1_Timer();
        // With all 19 sample points on the surface, 0.7 asks for at least 14 hits, so a few points
        // may be covered by other lines.
        QVERIFY(first.shareAlong(0, L, 0, form->gammaLength, brightCyan) >= 0.7);  // time dilation
    }

    // The play speed changed inside a cycle, by the program and by a click:
    // the cycle runs on without a restart, the rest of the way in the new step.
    void playSpeedChangedMidCycle_data() {
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("label");
        QTest::addColumn<long>("steps");
        // 500 steps of T/1000 to t = -T/2, then 1.5 T in steps of T/1500 or T/666.7.
        QTest::newRow("set to 1, 1.5 times slower") << false << QStringLiteral("SloDwn : 1") << 2750L;
        QTest::newRow("left arrow clicked, 1.5 times faster") << true << QStringLiteral("SloDwn : -1") << 1500L;
    }
    void playSpeedChangedMidCycle() {
        QFETCH(bool, click);
        QFETCH(QString, label);
        QFETCH(long, steps);
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 500) return;
            // The zero timer fires when events are next handled inside the cycle, so the change
            // arrives as user input would and not from within the stepDrawn signal.
            QTimer::singleShot(0, form.get(), [&] {
                if (click)
                    clickPart(form->HScroll2, QStyle::SC_ScrollBarSubLine);
                else
                    form->HScroll2->setValue(1);
            });
        });
        // The counter runs on over the window's life, so only the difference counts: one more
        // means that the cycle was not started again.
        const long startedBefore = form->cyclesStarted;
        form->Timer1_Timer();
        QVERIFY(!form->redrawPending);
        QCOMPARE(form->cyclesStarted, startedBefore + 1);
        // Slower: 500 + 1.5 * 1500 = 2750 steps. Faster: 500 + 1.5 * 666.7 = 1500. One step either
        // way is allowed for where the change lands.
        QVERIFY2(std::abs(form->stepsDrawn - steps) <= 1, qPrintable(QString::number(form->stepsDrawn)));
        QCOMPARE(form->Label2->text(), label);
    }

    void helpTextByteForByte() {
        const QString text = FormHlp::helpText();
        QCOMPARE(text, helpLines.join(QStringLiteral("\r\n")));
        // 27 lines have 26 breaks between them, and none follows the last line.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 26);
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
        // Two degree signs stand in the line on "arg y" and one in the tip with 270. The count
        // also shows that the UTF-8 text was decoded into single characters.
        QCOMPARE(text.count(QChar(0x00B0)), 3);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 27);
        for (const int empty : {7, 11, 22, 25}) QVERIFY(lines[empty - 1].isEmpty());
        for (int i = 14; i <= 21; ++i) QVERIFY2(lines[i - 1].contains(QStringLiteral(":   ")), qPrintable(lines[i - 1]));
    }

    void helpWindowOpensOnceAtItsPlace() {
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTRY_COMPARE(helpWindows().size(), 1);
        // A QPointer turns null when its window is destroyed, so the later comparison cannot match
        // a new window at an old address.
        QPointer<FormHlp> help = helpWindows().first();
        QCOMPARE(help->windowTitle(), QStringLiteral("ZeltravHelp"));
        QTRY_COMPARE(help->frameGeometry(), helpFrame(help));
        QPlainTextEdit* box = help->Text1;
        // The text box gives its lines back with a bare line feed, whatever breaks were put in, so
        // this split differs from the one for helpText().
        QCOMPARE(box->toPlainText().split(QLatin1Char('\n')), helpLines);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
        // QFontInfo tells about the font really in use; QFont would only repeat what was asked
        // for.
        QVERIFY(QFontInfo(box->font()).fixedPitch());
        QCOMPARE(box->font().pointSize(), 9);
        QCOMPARE(box->geometry(), help->rect());

        // Edits are possible and not kept: a second press rewrites the text, in the same window.
        box->setFocus();
        QTest::keyClicks(box, "notities");
        QVERIFY(box->toPlainText() != helpLines.join(QLatin1Char('\n')));
        help->move(help->pos() + QPoint(40, 30));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        // No polling: the window is already open, and the second press must neither add one nor
        // replace it.
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(helpWindows().first(), help);
        QCOMPARE(box->toPlainText(), helpLines.join(QLatin1Char('\n')));

        help->resize(300, 200);
        QTRY_COMPARE(box->geometry(), help->rect());

        // Closed and opened again: a new window, its frame at its place.
        help->close();
        QTRY_COMPARE(helpWindows().size(), 0);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTRY_COMPARE(helpWindows().size(), 1);
        // The first window was moved by (40, 30) before it was closed, so this also shows that the
        // new one does not take over the old one's place.
        QTRY_COMPARE(helpWindows().first()->frameGeometry(), helpFrame(form.get()));
        QVERIFY(form->isVisible());
    }

    // "&End", clicked or by Alt+E, or the window closed, inside a running
    // cycle with the help window open: the program ends with exit code 0 and
    // nothing runs after.
    // The frame is in place from the first show on: the window is sized for
    // its frame before it appears, and keeps that size (also run under a
    // window manager, where the frame is not known until asked for).
    void helpFrameInPlaceWithoutAJump() {
        HelpSizes seen;
        // Installed before the click, because the first show may happen while the click is still
        // being handled.
        qApp->installEventFilter(&seen);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTRY_COMPARE(helpWindows().size(), 1);
        FormHlp* help = helpWindows().first();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTRY_COMPARE(help->frameGeometry(), helpFrame(help));
        qApp->removeEventFilter(&seen);
        // As many copies of the final size as sizes were recorded. The lists are equal only if the
        // window had its final size at the show and at each resize after it.
        const QList<QSize> once(seen.sizes.size(), help->size());
        QCOMPARE(seen.sizes, once);
    }

    void endEndsTheRunningProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Alt+E") << "alt";
        QTest::newRow("closing the window") << "close";
    }
    void endEndsTheRunningProgram() {
        QFETCH(QString, how);
        QProcess child;
        // Starts this same executable with the way to end as its last argument. A separate process
        // is needed to see a real exit code.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--end-child"), how});
        QVERIFY(child.waitForFinished(20000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        // The child prints this only if the end came during a cycle; the line after it makes sure
        // that no step was drawn once the program had ended.
        QVERIFY2(out.contains(QStringLiteral("ended in a cycle")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("step after end")), qPrintable(out));
    }
};

namespace {

// The child of endEndsTheRunningProgram: a real program run that ends itself.
int endChild(int argc, char** argv, const QString& how) {
    QApplication app(argc, argv);
    useProgramStyle();
    // Built directly and not through openForm, so Timer1 is left as the program sets it and the
    // cycles start by themselves once exec() runs.
    Form2 form;
    form.showMaximized();
    // Opens the help window first, so that ending must also cope with a second open window.
    form.Command2->click();
    bool endedInCycle = false;
    QObject::connect(&form, &Form2::stepDrawn, &form, [&] {
        if (form.ended()) std::printf("step after end\n");
        // ended() is asked again here, so that a step drawn after the end cannot set off the
        // ending a second time.
        if (form.stepsDrawn == 300 && !form.ended()) {
            QTimer::singleShot(0, &form, [&] {
                // Read before anything is closed, because it must tell whether the input arrived
                // while a cycle was still running.
                endedInCycle = form.inCycle();
                if (how == QStringLiteral("alt")) {
                    form.activateWindow();
                    QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
                } else if (how == QStringLiteral("close")) {
                    form.close();
                } else {
                    QTest::mouseClick(form.Command1, Qt::LeftButton);
                }
            });
        }
    });
    // Returns when the program quits; its code is handed on as the exit code of the process.
    const int code = QApplication::exec();
    if (endedInCycle && form.ended()) std::printf("ended in a cycle\n");
    // Output to a pipe is held in a buffer; flushing passes it on before the window and the
    // application are destroyed.
    std::fflush(stdout);
    return code;
}

}  // namespace

// Written out in place of QTEST_MAIN, since the child's argument must be seen before a
// QApplication for the tests is made.
int main(int argc, char** argv) {
    // The child gets an argument count of 1, so its QApplication sees only the program's name and
    // not the two test arguments.
    if (argc == 3 && QByteArray(argv[1]) == "--end-child") return endChild(1, argv, QString::fromLatin1(argv[2]));
    QApplication app(argc, argv);
    HandlersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "handlers_test.moc"
