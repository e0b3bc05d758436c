// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The main window after start, its layout and its minimum size, and the
// scroll bars' change events.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "platform/colours.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

// Opens the main window and checks what it shows and how it behaves before any setting is changed
// by a full cycle: start values, geometry, accessible names, world coordinates, minimum size,
// scroll bar events and closing. Each test that needs a window opens its own through openForm,
// which stops Timer1, so a cycle runs only where a test calls Timer1_Timer itself. Expected places
// are written in twips and converted by twipsRect for the widget at hand, so they hold at other
// screen resolutions too. Window managers answer late, so results that depend on them are polled
// with the QTRY macros.
class FormTest : public QObject {
    Q_OBJECT

    static QRect twipsRect(const QWidget* w, double left, double top, double width, double height) {
        // Left, top, width and height are converted one by one, so a size does not depend on where
        // the control lies. At 96 dpi a pixel is 15 twips, and left 120 becomes pixel 8.
        return QRect(pixelsX(w, left), pixelsY(w, top), pixelsX(w, width), pixelsY(w, height));
    }

private slots:
    // Runs once before the first test. The style must be set before windows are measured, because
    // the places of a scroll bar's arrows, trough and thumb come from it.
    void initTestCase() { useProgramStyle(); }

    // A twip is 1/1440 inch, so 1440 twips must give exactly the logical dpi in pixels, in both
    // directions. A bare widget is enough, since only its resolution matters.
    void twipsFollowTheLogicalDpi() {
        QWidget w;
        QCOMPARE(pixelsX(&w, 1440), w.logicalDpiX());
        QCOMPARE(pixelsY(&w, 1440), w.logicalDpiY());
        QCOMPARE(twipsPerPixelX(&w), 1440.0 / w.logicalDpiX());
        // 1212 / 15 = 80.8, which must become 81; cutting off the fraction would give 80. The
        // number holds only at 96 dpi, hence the condition.
        if (w.logicalDpiX() == 96) QCOMPARE(pixelsX(&w, 1212), 81);
    }

    // Reads the state straight after opening, with no cycle run, so each value here comes from
    // construction and the first layout.
    void windowAndControlsAfterStart() {
        auto form = openForm(true);
        // openForm returns null when the window is not exposed in time. QVERIFY leaves the test
        // function on failure, so it has to come before the first use of the pointer.
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Zeltrav 2D/3D"));
        QVERIFY(form->isMaximized());
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));
        // The surface fills the whole inner area and runs on beneath the panel, which lies over
        // its right edge.
        QCOMPARE(form->surface->geometry(), form->rect());

        // The panel is 1212 twips wide, against the right edge and of full height: 81 pixels at 96
        // dpi, so it starts at width - 81.
        const int panel = pixelsX(form.get(), 1212);
        QCOMPARE(form->Picture1->geometry(), QRect(form->width() - panel, 0, panel, form->height()));
        QCOMPARE(form->Picture1->palette().color(QPalette::Window), systemColour(SystemColour::menu));

        // The bars hold whole numbers only, so fractions are scaled: 45 on HScroll4 stands for
        // .45, as Label4 shows. The tops are 480 twips apart, which leaves room for a label under
        // each bar.
        const struct {
            QScrollBar* bar;
            double top;
            int minimum, maximum, small, large, value;
        } bars[] = {{form->HScroll1, 120, -18, 18, 1, 1, 0},
                    {form->HScroll2, 600, -6, 6, 1, 1, 0},
                    {form->HScroll3, 1080, 0, 360, 2, 10, 300},
                    {form->HScroll4, 1560, 10, 120, 1, 10, 45}};
        for (const auto& b : bars) {
            QCOMPARE(b.bar->geometry(), twipsRect(form.get(), 120, b.top, 972, 252));
            QCOMPARE(b.bar->orientation(), Qt::Horizontal);
            QCOMPARE(b.bar->minimum(), b.minimum);
            QCOMPARE(b.bar->maximum(), b.maximum);
            QCOMPARE(b.bar->singleStep(), b.small);
            QCOMPARE(b.bar->pageStep(), b.large);
            QCOMPARE(b.bar->value(), b.value);
            // With tracking off, valueChanged waits until a dragged thumb is let go. The drag test
            // below depends on this.
            QVERIFY(!b.bar->hasTracking());
        }
        QCOMPARE(form->Label1->text(), QStringLiteral("v/c : 0"));
        QCOMPARE(form->Label2->text(), QStringLiteral("SloDwn : 0"));
        QCOMPARE(form->Label3->text(), QStringLiteral("arg y : 300"));
        // The start text has no zero before the point, so it is compared as it stands and not
        // built from the value 0.45.
        QCOMPARE(form->Label4->text(), QStringLiteral("mod y : .45"));
        // The state behind what the controls show; the first cycle starts on a clean surface.
        QCOMPARE(form->beta, 0.0);
        // Follows from beta: 1 / sqrt(1 - 0) is exactly 1, so an exact comparison is right.
        QCOMPARE(form->gamma, 1.0);
        QCOMPARE(form->yMod, 0.45);
        QCOMPARE(form->slowLite, 1000.0);
        QVERIFY(form->view3D && !form->viewFromMoving && !form->showLorentz && !form->tracing);
        QCOMPARE(form->unitLength, 95.0);
        QVERIFY(form->redrawPending);
        QCOMPARE(form->Label1->geometry(), twipsRect(form.get(), 120, 360, 972, 252));
        QCOMPARE(form->Label3->geometry(), twipsRect(form.get(), 120, 1320, 1215, 255));

        QCOMPARE(form->Frame1->title(), QStringLiteral("Standpunt"));
        QCOMPARE(form->Frame1->geometry(), twipsRect(form.get(), 0, 2040, 1212, 855));
        QCOMPARE(form->Frame2->title(), QStringLiteral("View 3D/2D"));
        QCOMPARE(form->Frame2->geometry(), twipsRect(form.get(), 0, 2880, 1212, 855));
        QCOMPARE(form->Option1->text(), QStringLiteral("Ruststelsel"));
        QCOMPARE(form->Option2->text(), QStringLiteral("Bew. stelsel"));
        QCOMPARE(form->Option3->text(), QStringLiteral("3D = xyt"));
        QCOMPARE(form->Option4->text(), QStringLiteral("2D = xy"));
        // Qt makes radio buttons exclusive among siblings. Two different parents keep the choice
        // of standpoint and the choice of view independent.
        QCOMPARE(form->Option1->parentWidget(), form->Frame1);
        QCOMPARE(form->Option4->parentWidget(), form->Frame2);
        // A child's geometry is relative to its parent, so 480 twips is counted from the top of
        // Frame1 and not from the top of the panel.
        QCOMPARE(form->Option2->geometry(), twipsRect(form->Frame1, 0, 480, 1212, 252));
        QVERIFY(form->Option1->isChecked() && !form->Option2->isChecked());
        QVERIFY(form->Option3->isChecked() && !form->Option4->isChecked());
        // The "&" is part of the text and makes the next letter the Alt shortcut, here Alt+L.
        QCOMPARE(form->Check3->text(), QStringLiteral("&Lorentz"));
        QCOMPARE(form->Check4->text(), QStringLiteral("&Tracing"));
        QVERIFY(!form->Check3->isChecked() && !form->Check4->isChecked());
        QCOMPARE(form->Check4->geometry(), twipsRect(form.get(), 0, 4080, 1212, 372));

        QCOMPARE(form->Command1->text(), QStringLiteral("&End"));
        QCOMPARE(form->Command2->text(), QStringLiteral(">?"));
        QCOMPARE(form->Command1->palette().color(QPalette::Button), QColor(255, 255, 192));
        QCOMPARE(form->Command2->palette().color(QPalette::Button), QColor(255, 255, 192));
        QCOMPARE(form->Command2->toolTip(), QStringLiteral("Info"));
        QVERIFY(form->Command2->font().bold());
        QCOMPARE(form->Command1->geometry(), twipsRect(form.get(), 120, 4440, 492, 375));
        QCOMPARE(form->Command2->geometry(), twipsRect(form.get(), 720, 4440, 372, 372));
        // openForm stops the timer but leaves its interval alone, so the program's own value can
        // still be read.
        QCOMPARE(form->Timer1.interval(), 1);

        // The axes of the moving system are cyan and the others take the system's highlight text
        // colour, among them y, which both systems share.
        const struct {
            QLabel* label;
            const char* text;
            QColor colour;
        } labels[] = {{form->x_as, "x", systemColour(SystemColour::highlightText)},
                      {form->x_mov_as, "x'", QColor(0, 255, 255)},
                      {form->t_as, "t", systemColour(SystemColour::highlightText)},
                      {form->t_mov_as, "t'", QColor(0, 255, 255)},
                      {form->y_as, "y=y'", systemColour(SystemColour::highlightText)}};
        for (const auto& l : labels) {
            QCOMPARE(l.label->text(), QString::fromLatin1(l.text));
            // The parent is the window itself, so the label's position is in the same coordinates
            // as the surface, which starts at the window's corner.
            QCOMPARE(l.label->parentWidget(), form.get());
            QVERIFY(!l.label->autoFillBackground());  // transparent over the scene
            QVERIFY(l.label->font().bold());
            QCOMPARE(l.label->palette().color(QPalette::WindowText), l.colour);
        }
    }

    // What a screen reader says: every widget of the window has a Dutch name
    // and a description; the labels are named by the values they show, the
    // bars by their labels' captions and their values in the settings' units;
    // a button's or a group's name holds its caption.
    void everyWidgetHasAnAccessibleNameAndDescription() {
        auto form = openForm(true);
        QVERIFY(form);
        // The bars' names write decimals in the default locale, so the expected names are built
        // with the same locale. The labels' names copy the labels' own text and need no locale.
        const QLocale locale;
        // One row for every descendant widget of the window. The size check further down fails
        // when a widget is added without a row here.
        const struct {
            QWidget* widget;
            QString name;
        } names[] = {{form->surface, "lichtklokken"},
                     {form->Picture1, "bediening"},
                     {form->HScroll1, "v/c " + locale.toString(0.0, 'f', 2)},
                     {form->HScroll2, "SloDwn 0"},
                     {form->HScroll3, "arg y 300°"},
                     {form->HScroll4, "mod y " + locale.toString(0.45, 'f', 2)},
                     {form->Label1, "v/c : 0"},
                     {form->Label2, "SloDwn : 0"},
                     {form->Label3, "arg y : 300"},
                     {form->Label4, "mod y : .45"},
                     {form->Frame1, "standpunt"},
                     {form->Option1, "ruststelsel"},
                     {form->Option2, "Bew. stelsel (bewegend stelsel)"},
                     {form->Frame2, "View 3D/2D"},
                     {form->Option3, "3D = xyt"},
                     {form->Option4, "2D = xy"},
                     {form->Check3, "Lorentz"},
                     {form->Check4, "Tracing"},
                     {form->Command1, "End (einde)"},
                     {form->Command2, ">? (info)"},
                     {form->x_as, "x"},
                     {form->x_mov_as, "x'"},
                     {form->t_as, "t"},
                     {form->t_mov_as, "t'"},
                     {form->y_as, "y=y'"}};
        for (const auto& n : names) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(n.widget);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), n.name);
        }
        // The search goes through all levels, so buttons inside the group boxes are counted as
        // well.
        const QList<QWidget*> widgets = form->findChildren<QWidget*>();
        QCOMPARE(widgets.size(), int(std::size(names)));
        for (QWidget* w : widgets) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            // The null check comes first in the condition, so the interface is not used when there
            // is none. The class name in the message tells which kind of widget failed.
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), w->metaObject()->className());
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(a->text(QAccessible::Name)));
        }
        // QFAIL leaves the function, so the first missing caption ends the test. "&End" is
        // searched as "End" and found in "End (einde)".
        for (const QString& missing : captionsMissingFromNames(*form)) QFAIL(qPrintable(missing));
        form->HScroll1->setValue(6);  // a label's name follows what it shows
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Label1)->text(QAccessible::Name), form->Label1->text());
    }

    void layoutFitsTheWorldToTheWindow() {
        auto form = openForm(true);
        QVERIFY(form);
        // worldForWindow works in twips, so the window's pixels are multiplied by twips per pixel
        // first. Its result is checked before the four edges are compared.
        World world{};
        QVERIFY(worldForWindow(form->width() * twipsPerPixelX(form.get()), form->height() * twipsPerPixelY(form.get()),
                               1212, world));
        QCOMPARE(form->surface->worldLeft(), world.left);
        QCOMPARE(form->surface->worldRight(), world.right);
        QCOMPARE(form->surface->worldTop(), world.top);
        QCOMPARE(form->surface->worldBottom(), world.bottom);
        QVERIFY(form->Picture1->isHidden());  // until a cycle shows it
        // QVERIFY in here returns only from the lambda: a failure is recorded, but the running
        // cycle is not cut off by it.
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            QVERIFY(form->Picture1->isVisible());
            form->redrawPending = true;
        });
        form->Timer1_Timer();
    }

    void normalWindowSnapsToItsMinimumSize() {
        auto form = openForm(false);
        QVERIFY(form);
        QVERIFY(!form->isMaximized());
        form->resize(100, 80);
        // The minimum outer size is 6612 by 5400 twips. The limits allow for whole pixels: at 96
        // dpi 6612 / 15 = 440.8 becomes 441 pixels, or 6615 twips, which lies between 6612 - 15
        // and 6612 + 30.
        QTRY_VERIFY(form->frameGeometry().height() * twipsPerPixelY(form.get()) >= 5400 - 15);
        QTRY_VERIFY(form->frameGeometry().width() * twipsPerPixelX(form.get()) >= 6612 - 15);
        QVERIFY(form->frameGeometry().height() * twipsPerPixelY(form.get()) < 5400 + 30);
        QVERIFY(form->frameGeometry().width() * twipsPerPixelX(form.get()) < 6612 + 30);
        // Even at the minimum size some width must remain beside the panel, or the world would be
        // empty or mirrored.
        QVERIFY(form->surface->worldRight() > form->surface->worldLeft());
    }

    // The window manager is told the smallest inner size: the minimum outer
    // size less the frame, so that no resize can go below it (also run
    // under a window manager, whose frame differs).
    void normalWindowHintsItsMinimumSize() {
        auto form = openForm(false);
        QVERIFY(form);
        // The frame's size is known only after the window system has reported it; until then outer
        // and inner size are equal and the difference is null.
        QTRY_VERIFY(!(form->frameGeometry().size() - form->size()).isNull());
        const QSize frame = form->frameGeometry().size() - form->size();
        // Rounding up keeps the size from falling below the minimum. The small subtraction stops a
        // floating-point trace from adding a pixel: 5400 / 15 must stay 360, while 440.8 becomes
        // 441.
        const QSize outer(int(std::ceil(6612 / twipsPerPixelX(form.get()) - 1e-6)),
                          int(std::ceil(5400 / twipsPerPixelY(form.get()) - 1e-6)));
        QTRY_COMPARE(form->minimumSize(), outer - frame);
        form->resize(100, 80);
        // No polling is needed here: Qt itself holds resize() to the minimum size at once. Only
        // the outer frame may follow later.
        QCOMPARE(form->size(), outer - frame);
        QTRY_COMPARE(form->frameGeometry().size(), outer);
        QCOMPARE(form->surface->geometry(), form->rect());
        // QRect::right() is left + width - 1, so a panel that touches the window's edge ends at
        // width - 1.
        QCOMPARE(form->Picture1->geometry().right(), form->width() - 1);
    }

    void minimisingChangesNothingAndRestoringClears() {
        auto form = openForm(true);
        QVERIFY(form);
        // Cleared first, so that a value of true later on can only come from minimising or
        // restoring.
        form->redrawPending = false;
        // A red line through the world's origin serves as a marker: it must survive minimising and
        // be gone after restoring, when the pixel at (0, 0) is black again.
        form->surface->drawLine(-100, 0, 100, 0, 0xFFFF0000);
        const QImage before = form->surface->image();
        const double right = form->surface->worldRight();
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized());
        QCOMPARE(form->surface->image(), before);
        QCOMPARE(form->surface->worldRight(), right);
        QVERIFY(!form->redrawPending);
        form->showMaximized();
        QTRY_VERIFY(form->redrawPending);
        QCOMPARE(form->surface->image().pixel(form->surface->toPixel(0, 0)), qRgb(0, 0, 0));
    }

    // A window manager may give a maximised window no more width than the
    // panel: the layout then keeps the coordinates it had and draws on.
    void windowNoWiderThanThePanelKeepsItsWorld() {
        auto form = openForm(true);
        QVERIFY(form);
        const double left = form->surface->worldLeft(), right = form->surface->worldRight();
        form->surface->drawLine(-100, 0, 100, 0, 0xFFFF0000);
        form->redrawPending = false;
        form->setWindowState(Qt::WindowMaximized);
        // 1000 twips is less than the panel's 1212, so nothing is left for the world. Fixing the
        // width sets both minimum and maximum, which overrides the window's own minimum.
        form->setFixedWidth(pixelsX(form.get(), 1000));
        QTRY_COMPARE(form->width(), pixelsX(form.get(), 1000));
        // Called directly, so that the layout has surely run at this width before the coordinates
        // are read.
        form->Form_Resize();
        QCOMPARE(form->surface->worldLeft(), left);
        QCOMPARE(form->surface->worldRight(), right);
        // A width of zero or less in the scale could give infinite or undefined edges, which would
        // spoil every later conversion to pixels.
        QVERIFY(std::isfinite(form->surface->worldTop()));
        QVERIFY(form->redrawPending);
    }

    void scrollBarsReportArrowTroughKeysAndReleasedDrags() {
        auto form = openForm(true);
        QVERIFY(form);
        QScrollBar* bar = form->HScroll3;  // 0..360, small change 2, large change 10, at 300
        // Counts the signals, so a step that reported twice or not at all is noticed even when the
        // value is right.
        QSignalSpy changes(bar, &QScrollBar::valueChanged);

        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(bar->value(), 302);
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center());
        QCOMPARE(bar->value(), 300);
        // The trough left of the thumb moves by the large change: 300 - 10 = 290. The three clicks
        // so far must have given three signals.
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarSubPage).center());
        QCOMPARE(bar->value(), 290);
        QCOMPARE(changes.count(), 3);
        QCOMPARE(form->Label3->text(), QStringLiteral("arg y : 290"));

        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->value(), 292);
        // Page Down raises a horizontal bar's value and Page Up lowers it: 292, 302, 292.
        QTest::keyClick(bar, Qt::Key_PageDown);
        QCOMPARE(bar->value(), 302);
        QTest::keyClick(bar, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 292);
        QCOMPARE(changes.count(), 6);

        // Dragging the thumb reports nothing until it is let go.
        const QPoint grip = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        // Built by hand so that it carries the left button as held, which a scroll bar needs to
        // treat a move as a drag. The button that caused the event is none, as for every move.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip - QPoint(15, 0)), bar->mapToGlobal(QPointF(grip - QPoint(15, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QCOMPARE(changes.count(), 6);
        // The thumb has moved while value() is still the old 292; the two differ until the
        // release.
        QVERIFY(bar->sliderPosition() != 292);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip - QPoint(15, 0));
        // The whole drag gives one signal, at the release, when the value takes over the thumb's
        // position.
        QCOMPARE(changes.count(), 7);
        QCOMPARE(bar->value(), bar->sliderPosition());
    }

    void closingTheWindowEndsTheProgram() {
        auto form = openForm(true);
        QVERIFY(form);
        // close() must both mark the program as ended and hide the window; the object itself lives
        // until the test's pointer lets go of it.
        form->close();
        QVERIFY(form->ended());
        QVERIFY(form->isHidden());
    }
};

// Supplies main, with a QApplication that exists before any test builds a widget.
QTEST_MAIN(FormTest)
#include "form_test.moc"
