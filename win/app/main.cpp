// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <QApplication>
#include <iostream>

#include "display.h"
#include "form2.h"

int main(int argc, char** argv) {
    if (!zeltrav4::displayReachable()) {
        std::cerr << "zeltrav4: cannot open the display\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // the same controls on every desktop
    zeltrav4::Form2 form;
    form.showMaximized();
    return QApplication::exec();
}
