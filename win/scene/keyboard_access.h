// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include "scene/keys_window.h"

class QAction;

namespace zeltrav4 {

class Form2;
class KeyboardFocusWatch;

// The program without a mouse. The picture takes the focus last in the Tab
// order, after >?, with a frame around the scene while it has it, and Menu
// or Shift+F10 opens its menu there. Enter presses a focused button, as
// Space does. The menu's shortcuts work in every window of the program, and
// "Toetsen…" (F1) lists them with the keys of the controls.
class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    explicit KeyboardAccess(Form2* form);
    ~KeyboardAccess() override;

    QAction* keysAction = nullptr;
    // The actions whose shortcuts work in every window, in the list's order.
    QList<QAction*> shortcuts() const;
    KeysWindow* keysWindow() const { return keysWindow_; }
    void showKeys();
    // The scene's part of the surface, left of the panel: where the frame goes.
    QRect sceneArea() const;
    bool pictureMarked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPictureMenu();

    Form2* form_;
    QPointer<KeyboardFocusWatch> pictureFocus_;  // the surface owns it; it calls back into this
    QPointer<KeysWindow> keysWindow_;
    bool opening_ = false;
};

}  // namespace zeltrav4
