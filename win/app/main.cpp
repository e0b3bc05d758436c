// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "display.h"
#include "form2.h"

int main(int argc, char** argv) {
    if (!zeltrav4::displayReachable()) {
        std::cerr << "zeltrav4: cannot open the display\n";
        return 1;
    }
    QApplication app(argc, argv);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.zeltrav.zeltrav4.png").arg(size));
    }
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zeltrav.zeltrav4"));
    QApplication::setStyle(QStringLiteral("Fusion"));  // the same controls on every desktop
    zeltrav4::Form2 form;
    form.showMaximized();
    return QApplication::exec();
}
