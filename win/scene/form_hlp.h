// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace zeltrav4 {

// The help window: one text box that fills it, blue on light yellow in a
// fixed-width font, with both scroll bars and no wrapping. It is deleted
// when closed. Its place and size are those of its frame.
class FormHlp : public QWidget {
    Q_OBJECT
public:
    explicit FormHlp(QWidget* parent = nullptr);

    // The 27 texts of help, joined by carriage return and line feed (a
    // translation may break its text over two lines with a line feed).
    static QString helpText();
    void setText(const QString& crlfText);
    QPlainTextEdit* Text1 = nullptr;

    void Form_Resize();
    // Its text and size this much larger than specified (the large
    // program), and always inside its screen's free area.
    void setScale(double scale);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void placeFrame(const QMargins& frame);
    void adoptFrame();

    // The frame (logical pixels on each side) the window was placed for,
    // and whether the window has been framed since.
    QMargins placedFrame_;
    double scale_ = 1;
    bool framed_ = false;
};

}  // namespace zeltrav4
