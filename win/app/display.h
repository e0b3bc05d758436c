// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <string>

namespace zeltrav4 {

// Finds the display Qt will use: Qt aborts when its X11 platform cannot
// connect, so the program asks first. The X display that DISPLAY names;
// failing that, with no platform chosen, the Wayland compositor that
// WAYLAND_DISPLAY names (a socket in XDG_RUNTIME_DIR, or an absolute path),
// for which it sets QT_QPA_PLATFORM to wayland. Other platforms chosen
// through QT_QPA_PLATFORM (offscreen for tests) are left to Qt. Empty when
// a display answers, else why none does, naming each display looked at.
std::string findDisplay();

}  // namespace zeltrav4
