// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4's window as the program shows it, maximised, running its default
// cycle: after its first second, SECONDS of what it paints a refresh, in the
// format of `xprobe record` (time in ms from the first, then rectangles in
// window pixels). The X server sees only a bounding box of each flush;
// Qt puts only these rectangles. Usage: zeltrav4_presents SECONDS
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "scene/form2.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const int ms = int((argc > 1 ? std::atof(argv[1]) : 4.5) * 1000);
    zeltrav4::Form2 form;
    struct Paints : QObject {
        QWidget* surface = nullptr;
        QElapsedTimer clock;
        qint64 first = -1, end = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Paint || !clock.isValid() || clock.elapsed() < 1000 || clock.elapsed() > end) return false;
            if (first < 0) first = clock.elapsed();
            std::printf("%lld", static_cast<long long>(clock.elapsed() - first));
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                const QPoint at = surface->mapTo(surface->window(), r.topLeft());
                std::printf(" %d,%d,%d,%d", at.x(), at.y(), r.width(), r.height());
            }
            std::printf("\n");
            return false;
        }
    } paints;
    paints.surface = form.surface;
    paints.end = 1000 + ms;
    form.surface->installEventFilter(&paints);
    form.showMaximized();
    paints.clock.start();
    QTimer::singleShot(1000 + ms, &app, &QApplication::quit);
    QApplication::exec();
    form.surface->removeEventFilter(&paints);
    std::fflush(stdout);
    std::_Exit(0);  // the window's timer loop is not to be left half-way
}
