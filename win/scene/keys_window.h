// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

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
    explicit KeysWindow(const QList<Shortcut>& shortcuts);

    // The keys and what they do, line by line, as shown.
    QList<QLabel*> keys, meanings;
};

}  // namespace zeltrav4
