// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cstdlib>
#include <iostream>

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool displayReachable() {
    if (std::getenv("QT_QPA_PLATFORM") != nullptr) return true;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayReachable()) {
        std::cerr << "zeltrav4: cannot open the display\n";
        return 1;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Zeltrav 2D/3D");
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.showMaximized();
    return app.exec();
}
