// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace zeltrav4 {

// The help window: one text box that fills it, blue on light yellow in a
// fixed-width font, with both scroll bars and no wrapping. It is deleted
// when closed.
class FormHlp : public QWidget {
    Q_OBJECT
public:
    explicit FormHlp(QWidget* parent = nullptr);

    // The 27 lines of help, joined by carriage return and line feed.
    static QString helpText();
    void setText(const QString& crlfText);
    QPlainTextEdit* Text1 = nullptr;

    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zeltrav4
