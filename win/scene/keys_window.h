// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;

namespace zeltrav4 {

// "Toetsen" (F1): every key and shortcut that works the program without a
// mouse, a line each: the keys, then what they do. The shortcuts come from
// their actions, so the list says what the keys are. Closed, it is deleted.
class KeysWindow : public QWidget {
    Q_OBJECT
public:
    struct Shortcut {
        QAction* action;
        QString what;
    };
    // The keys of the main window's check boxes and End, as their captions
    // underline them in the language shown (Alt+L, Alt+T, Alt+E in Dutch).
    struct Mnemonics {
        QKeySequence lorentz, tracing, end;
    };
    KeysWindow(const QList<Shortcut>& shortcuts, const Mnemonics& mnemonics);

    // The keys and what they do, line by line, as shown.
    QList<QLabel*> keys, meanings;
};

}  // namespace zeltrav4
