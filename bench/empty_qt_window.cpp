// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The baseline of zeltrav4's start-up and memory: a maximised Qt widget
// window in the colour of zeltrav4's cut curve, started as zeltrav4 starts.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x00, 0x80));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    window.showMaximized();
    return QApplication::exec();
}
