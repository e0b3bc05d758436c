// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The program without a mouse and what a screen reader reads of it: the
// bars' names and values in their settings' units, Enter and Space on the
// buttons, the focus marks only from the keyboard, the picture in the Tab
// order with its menu on Menu and Shift+F10, the shortcuts in every window,
// the list of keys, and no focusable object without a name.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/focus_mark.h"
#include "platform/scroll_bar.h"
#include "scene/form_fig.h"
#include "scene/form_hlp.h"
#include "scene/keyboard_access.h"
#include "scene/keys_window.h"
#include "scene/picture_export.h"
#include "scene/two_clocks_window.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// How many pixels of the image have the focus mark's colour.
int markPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) | 0xFF000000u) == focusMarkColour;
    return count;
}

// The names of the focusable objects under `top` that have none, by role.
QStringList namelessFocusable(QAccessibleInterface* top) {
    QStringList found;
    if (top == nullptr) return found;
    if (top->state().focusable && top->text(QAccessible::Name).trimmed().isEmpty()) {
        found << QStringLiteral("%1 (%2)").arg(int(top->role())).arg(top->object() ? top->object()->metaObject()->className() : "");
    }
    for (int i = 0; i < top->childCount(); ++i) found += namelessFocusable(top->child(i));
    return found;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;
    int filesAsked = 0;

    ScrollBar* bar(int number) const {
        QScrollBar* bars[] = {form->HScroll1, form->HScroll2, form->HScroll3, form->HScroll4};
        return static_cast<ScrollBar*>(bars[number - 1]);
    }
    bool activate(QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        form = openForm(true);
        QVERIFY(form);
        filesAsked = 0;
        form->pictures->chooseFile = [this](const QString&, const QString&, const QString&) {
            ++filesAsked;
            return QString();
        };
    }
    void cleanup() {
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Each bar is read as its label shows it, in its setting's units: the
    // name, the value and its range and step, and a value set through the
    // interface moves the bar to its step.
    void barsReadTheirSettings_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("increment");
        QTest::newRow("v/c at the start") << 1 << 0 << "v/c 0,00" << 0.0 << -0.9 << 0.9 << 0.05;
        QTest::newRow("v/c 0.6") << 1 << 12 << "v/c 0,60" << 0.6 << -0.9 << 0.9 << 0.05;
        QTest::newRow("v/c -0.9") << 1 << -18 << "v/c -0,90" << -0.9 << -0.9 << 0.9 << 0.05;
        QTest::newRow("SloDwn -6") << 2 << -6 << "SloDwn -6" << -6.0 << -6.0 << 6.0 << 1.0;
        QTest::newRow("arg y 300") << 3 << 300 << "arg y 300°" << 300.0 << 0.0 << 360.0 << 2.0;
        QTest::newRow("mod y 0.45") << 4 << 45 << "mod y 0,45" << 0.45 << 0.1 << 1.2 << 0.01;
        QTest::newRow("mod y 1.2") << 4 << 120 << "mod y 1,20" << 1.2 << 0.1 << 1.2 << 0.01;
    }
    void barsReadTheirSettings() {
        QFETCH(int, number);
        QFETCH(int, step);
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, increment);
        ScrollBar* b = bar(number);
        b->setValue(step);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::ScrollBar);
        QCOMPARE(a->text(QAccessible::Name), name);
        QVERIFY(name.endsWith(a->text(QAccessible::Value)));
        QVERIFY(!a->text(QAccessible::Description).isEmpty());
        QAccessibleValueInterface* v = a->valueInterface();
        QVERIFY(v);
        QCOMPARE(v->currentValue().toDouble(), value);
        QCOMPARE(v->minimumValue().toDouble(), minimum);
        QCOMPARE(v->maximumValue().toDouble(), maximum);
        QCOMPARE(v->minimumStepSize().toDouble(), increment);
        const int other = step == b->maximum() ? b->minimum() : b->maximum();
        v->setCurrentValue(b->readingValue(other));
        QCOMPARE(b->value(), other);
    }

    // Enter, the keypad's Enter and Space press a focused button: >? opens
    // the help window, End is clicked (its end, which would stop every
    // later event loop of the test, taken off).
    void buttonsPressWithEnterAndSpace_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void buttonsPressWithEnterAndSpace() {
        QFETCH(int, key);
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QVERIFY(activate(form.get()));
        form->Command2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Command2, Qt::Key(key), keypad);
        QTRY_VERIFY2(form->help && form->help->isVisible(), "the help window opened");
        QObject::disconnect(form->Command1, &QPushButton::clicked, form.get(), nullptr);
        QSignalSpy clicked(form->Command1, &QPushButton::clicked);
        QVERIFY(activate(form.get()));
        form->Command1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Command1, Qt::Key(key), keypad);
        QTRY_COMPARE(clicked.count(), 1);
    }

    // Whatever has the focus at the start (the picture, the panel being
    // hidden until the first cycle) has no mark; a bar clicked to the focus looks as unfocused;
    // from Tab, or once a key works it, it has the frame.
    void barsMarkOnlyTheKeyboardsFocus() {
        QVERIFY(activate(form.get()));
        form->Timer1_Timer();  // the panel shows with the first cycle
        QCOMPARE(form->surface->focusMark(), QRect());
        for (int n = 1; n <= 4; ++n) QVERIFY(!bar(n)->showsFocusMark());
        ScrollBar* b = bar(1);
        const QImage plain = b->grab().toImage();
        QCOMPARE(markPixels(plain), 0);
        b->setFocus(Qt::MouseFocusReason);
        QVERIFY(b->hasFocus());
        QCOMPARE(b->grab().toImage(), plain);
        QTest::keyClick(b, Qt::Key_Right);
        QVERIFY(b->showsFocusMark());
        const QImage keyed = b->grab().toImage();
        QCOMPARE(markPixels(keyed), 2 * focusMarkWidth * (keyed.width() + keyed.height() - 2 * focusMarkWidth));
        bar(2)->setFocus(Qt::MouseFocusReason);
        QVERIFY(!b->showsFocusMark());
        QVERIFY(!bar(2)->showsFocusMark());
        QTest::keyClick(bar(2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar(3));
        QVERIFY(bar(3)->showsFocusMark());
        QVERIFY(markPixels(bar(3)->grab().toImage()) > 0);
        // Another window active and back: the frame comes back with it.
        form->clocks->open();
        QVERIFY(activate(form->clocks->window()));
        QVERIFY(activate(form.get()));
        QVERIFY(bar(3)->showsFocusMark());
    }

    // The options, the boxes and the buttons, whose style marks the focus
    // faintly, wear the same frame from the keyboard, and none from a click.
    void everyControlMarksTheKeyboardsFocus() {
        QVERIFY(activate(form.get()));
        form->Timer1_Timer();
        const QList<QAbstractButton*> controls{form->Option1, form->Option2, form->Option3, form->Option4,
                                               form->Check3,  form->Check4,  form->Command1, form->Command2};
        for (QAbstractButton* control : controls) {
            const QString name = control->accessibleName();
            control->setFocus(Qt::MouseFocusReason);
            QVERIFY2(control->hasFocus(), qPrintable(name));
            QVERIFY2(markPixels(control->grab().toImage()) == 0, qPrintable(name));
            form->HScroll1->setFocus(Qt::MouseFocusReason);
            control->setFocus(Qt::TabFocusReason);
            const QImage keyed = control->grab().toImage();
            QVERIFY2(markPixels(keyed) >= 2 * focusMarkWidth * (keyed.width() + keyed.height() - 2 * focusMarkWidth),
                     qPrintable(name));
            form->HScroll1->setFocus(Qt::MouseFocusReason);
            QVERIFY2(markPixels(control->grab().toImage()) == 0, qPrintable(name + " after"));
        }
    }

    // The picture comes after >? in the Tab order, framed on the screen and
    // never in the picture itself; Menu and Shift+F10 open its menu, once,
    // over the scene; the keyboard's context-menu event alone opens none,
    // so that X's own for the Menu key makes no second one.
    void pictureTakesTheFocusAndOpensItsMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void pictureTakesTheFocusAndOpensItsMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(activate(form.get()));
        form->Timer1_Timer();  // a cycle drawn, then waiting
        const QImage picture = form->surface->image();
        form->Command2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Command2, Qt::Key_Tab);
        QVERIFY(form->surface->hasFocus());
        QVERIFY(form->keyboard->pictureMarked());
        const QRect area = form->keyboard->sceneArea();
        QCOMPARE(form->surface->focusMark(), area);
        QCOMPARE(area.right() + 1, form->Picture1->x());
        QCOMPARE(form->surface->image(), picture);
        const QImage shown = form->surface->grab(area).toImage();
        QCOMPARE(QRgb(shown.pixel(0, 0) | 0xFF000000u), focusMarkColour);
        QCOMPARE(QRgb(shown.pixel(shown.width() - 1, shown.height() / 2) | 0xFF000000u), focusMarkColour);

        int menus = 0;
        QList<QAction*> offered;
        QPoint at;
        const auto look = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            ++menus;
            offered = menu->actions();
            at = form->mapFromGlobal(menu->pos());
            menu->close();
        };
        QTimer::singleShot(0, this, look);
        QTest::keyClick(form->surface, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(menus, 1);
        QCOMPARE(offered, form->surface->actions());
        QVERIFY2(area.contains(at), "the menu opens over the scene");

        QTimer::singleShot(0, this, look);
        QContextMenuEvent platforms(QContextMenuEvent::Keyboard, area.center(), form->mapToGlobal(area.center()));
        QCoreApplication::sendEvent(form->surface, &platforms);
        QCoreApplication::processEvents();
        QCOMPARE(menus, 1);

        form->Command1->setFocus(Qt::MouseFocusReason);
        QVERIFY(!form->keyboard->pictureMarked());
        QCOMPARE(form->surface->focusMark(), QRect());
    }

    // Ctrl+S, F1, F2 and F3 in every window of the program: the main one,
    // the figures, the two clocks, the help and the keys' list.
    void shortcutsWorkInEveryWindow() {
        form->pictures->figuresAction->trigger();
        form->clocks->open();
        form->Command2_Click();
        form->keyboard->showKeys();
        const QList<QWidget*> windows{form.get(), form->figuresWindow.data(), form->clocks->window(), form->help.data(),
                                      form->keyboard->keysWindow()};
        for (QWidget* window : windows) {
            QVERIFY(window);
            const QString title = window->windowTitle();
            QVERIFY2(activate(window), qPrintable(title));
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            const int before = filesAsked;
            QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
            QVERIFY2(filesAsked == before + 1, qPrintable(title));
            for (QAction* action : {form->keyboard->keysAction, form->pictures->figuresAction, form->clocks->openAction}) {
                QSignalSpy triggered(action, &QAction::triggered);
                QVERIFY2(activate(window), qPrintable(title));
                QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, action->shortcut()[0].key());
                QVERIFY2(triggered.count() == 1, qPrintable(title + ": " + action->text()));
            }
        }
    }

    // F1's list names every shortcut of the menu by its keys, and the keys
    // of every kind of control.
    void keysListHasEveryShortcut() {
        QVERIFY(activate(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F1);
        KeysWindow* keys = form->keyboard->keysWindow();
        QVERIFY(keys && keys->isVisible());
        QStringList shown;
        for (QLabel* k : keys->keys) shown << k->text();
        for (QAction* action : form->surface->actions()) {
            if (action->shortcut().isEmpty()) continue;  // a separator, or reached through the menu only
            QVERIFY2(shown.contains(action->shortcut().toString(QKeySequence::NativeText)), qPrintable(action->text()));
        }
        for (const QKeySequence& key : {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Space),
                                       QKeySequence(Qt::Key_Enter), QKeySequence(Qt::ALT | Qt::Key_L),
                                       QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
            const QString name = key.toString(QKeySequence::NativeText);
            QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(name); }),
                     qPrintable(name));
        }
        QCOMPARE(keys->keys.size(), keys->meanings.size());
        for (QLabel* m : keys->meanings) QVERIFY(!m->text().isEmpty());
    }

    // The legend's entries read as the colour in words and what is drawn in
    // it; no window has a focusable object without a name, in 3D and 2D.
    void windowsNameEveryFocusableObject() {
        form->pictures->figuresAction->trigger();
        form->clocks->open();
        form->Command2_Click();
        form->keyboard->showKeys();
        for (const bool space : {false, true}) {
            form->Option4->setChecked(space);
            form->Option3->setChecked(!space);
            FormFig* figures = form->figuresWindow.data();
            QVERIFY(!figures->legendTexts.isEmpty());
            for (qsizetype i = 0; i < figures->legendTexts.size(); ++i) {
                const QString colour = figures->swatches[i]->accessibleName();
                QVERIFY2(!colour.startsWith(u'#'), qPrintable(colour));
                QCOMPARE(figures->legendTexts[i]->accessibleName(), colour + ": " + figures->legendTexts[i]->text());
            }
            for (QWidget* window : QList<QWidget*>{form.get(), figures, form->clocks->window(), form->help.data(),
                                                   form->keyboard->keysWindow()}) {
                const QStringList nameless = namelessFocusable(QAccessible::queryAccessibleInterface(window));
                QVERIFY2(nameless.isEmpty(), qPrintable(window->windowTitle() + ": " + nameless.join(", ")));
            }
        }
        QCOMPARE(form->figuresWindow->swatches[0]->accessibleName(), QStringLiteral("lichtgrijs"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
