// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/keyboard_access.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/focus_mark.h"
#include "scene/form2.h"
#include "scene/keys_window.h"
#include "scene/picture_export.h"
#include "scene/two_clocks_window.h"

namespace zeltrav4 {

// Makes the picture and the panel's buttons work by key. The constructor creates the F1 action,
// puts the surface in the Tab order and installs this object as event filter on the surface and
// two buttons; eventFilter then turns their key presses into the picture's menu or a button click.
// A focus watch calls back to set or clear the mark around the scene. The form's surface,
// controls, pictures and clocks must exist before this is made, as the constructor reads them.
KeyboardAccess::KeyboardAccess(Form2* form) : QObject(form), form_(form) {
    keysAction = new QAction(tr("Toetsen…"), this);
    keysAction->setShortcut(QKeySequence(Qt::Key_F1));
    form->surface->addAction(keysAction);
    connect(keysAction, &QAction::triggered, this, &KeyboardAccess::showKeys);
    // keysAction must exist by now: shortcuts() puts it first in the list.
    for (QAction* action : shortcuts()) action->setShortcutContext(Qt::ApplicationShortcut);

    // Tab reaches the picture, but a mouse click on it does not take the focus.
    form->surface->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(form->Command2, form->surface);
    pictureFocus_ = new KeyboardFocusWatch(form->surface, [this](bool marked) {
        form_->surface->setFocusMark(marked ? sceneArea() : QRect());
    });
    form->surface->installEventFilter(this);
    for (QPushButton* button : {form->Command1, form->Command2}) button->installEventFilter(this);
    // The style's own mark of these is faint; the bars and the picture draw theirs.
    for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{
             form->Option1, form->Option2, form->Option3, form->Option4, form->Check3, form->Check4, form->Command1,
             form->Command2}) {
        new FocusFrame(control);
    }
}

KeyboardAccess::~KeyboardAccess() {
    // The window has no parent to delete it. If it was closed and deleted earlier the pointer is
    // null, and the delete does nothing.
    delete keysWindow_.data();
    // Its callback reaches this, and the surface may outlive it.
    delete pictureFocus_.data();
}

// showKeys() pairs these with their descriptions by position, so an action added or moved here
// needs the same change there.
QList<QAction*> KeyboardAccess::shortcuts() const {
    const PictureExport* p = form_->pictures;
    return {keysAction, p->figuresAction, form_->clocks->openAction, p->pauseAction, p->stepAction, p->saveAction,
            p->recordAction};
}

void KeyboardAccess::showKeys() {
    if (form_->ended()) return;
    if (!keysWindow_) {
        const QList<QAction*> a = shortcuts();
        keysWindow_ = new KeysWindow({{a[0], tr("deze lijst van toetsen")},
                                      {a[1], tr("getallen en legenda")},
                                      {a[2], tr("twee lichtklokken")},
                                      {a[3], tr("pauzeren en hervatten")},
                                      {a[4], tr("één stap, gepauzeerd")},
                                      {a[5], tr("de afbeelding opslaan (PNG)")},
                                      {a[6], tr("de volgende cyclus opnemen (GIF)")}},
                                     {QKeySequence::mnemonic(form_->Check3->text()),
                                      QKeySequence::mnemonic(form_->Check4->text()),
                                      QKeySequence::mnemonic(form_->Command1->text())});
    }
    keysWindow_->show();
    keysWindow_->raise();
    keysWindow_->activateWindow();
}

QRect KeyboardAccess::sceneArea() const {
    return QRect(0, 0, form_->width() - form_->Picture1->width(), form_->height());
}

bool KeyboardAccess::pictureMarked() const { return pictureFocus_->marked(); }

// At the centre of the scene, as a click there would open it.
void KeyboardAccess::openPictureMenu() {
    const QPoint at = sceneArea().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, form_->surface->mapToGlobal(at));
    // sendEvent returns only after the event is handled, so the flag lets just this keyboard menu
    // event past eventFilter.
    opening_ = true;
    QCoreApplication::sendEvent(form_->surface, &menu);
    opening_ = false;
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    // A resize changes the scene's area without a change of focus, so the watch would not renew
    // the mark. The event itself still goes on to the surface.
    if (event->type() == QEvent::Resize && watched == form_->surface && pictureFocus_->marked()) {
        form_->surface->setFocusMark(sceneArea());
    }
    // X sends a menu of its own for the Menu key, besides the key itself:
    // the key opens the one menu, for Shift+F10 alike.
    if (event->type() == QEvent::ContextMenu && watched == form_->surface && !opening_ &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries the keypad modifier; left in, it would fail the test for no
    // modifiers below.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if (watched == form_->surface) {
        const bool menuKey = (key->key() == Qt::Key_Menu && held == Qt::NoModifier) ||
                             (key->key() == Qt::Key_F10 && held == Qt::ShiftModifier);
        if (!menuKey) return false;
        openPictureMenu();
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && held == Qt::NoModifier) {
        // The filter sits on the surface and two push buttons only, and the surface has returned
        // above, so the cast holds.
        static_cast<QPushButton*>(watched)->animateClick();
        return true;
    }
    return false;
}

}  // namespace zeltrav4
