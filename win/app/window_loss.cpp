// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/window_loss.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace zeltrav4 {
namespace {

extern "C" void endIfTheDisplayIsLost() {
    if (QCoreApplication::instance() == nullptr) return;  // main returned, the application gone
    static constexpr char message[] = "zeltrav4: lost the display\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

}  // namespace

void endAtOnceWhenTheDisplayIsLost() { std::atexit(endIfTheDisplayIsLost); }

bool WindowLossFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const xcb_window_t window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() != window) continue;
        // Closed once Qt is done with this event, not from inside its handling.
        QTimer::singleShot(0, widget, [widget = QPointer(widget)] {
            if (widget) widget->close();
        });
    }
    return false;
}

}  // namespace zeltrav4
