// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QAbstractNativeEventFilter>

namespace zeltrav4 {

// Closes a top-level widget whose X window another client destroyed
// (xdotool windowclose, xkill's cousins), as closing it would: Qt itself
// keeps the widget and its timers running without a window.
class WindowLossFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// Qt's platform plugins end the process with exit(1) when the display's
// connection breaks (its server or compositor ended, or xkill), with the
// application still running: from now on that end skips the teardown of
// an application over a dead display, with a line that says so, exit
// code 1.
void endAtOnceWhenTheDisplayIsLost();

}  // namespace zeltrav4
