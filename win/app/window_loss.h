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

}  // namespace zeltrav4
