// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

namespace zeltrav4 {

// Whether Qt will find a display: Qt aborts when its X11 platform cannot
// connect, so the program asks first. Other platforms chosen through
// QT_QPA_PLATFORM (offscreen for tests) are left to Qt.
bool displayReachable();

// Whether the Wayland compositor named by WAYLAND_DISPLAY (a socket in
// XDG_RUNTIME_DIR, or an absolute path) accepts a connection.
bool waylandReachable();

}  // namespace zeltrav4
