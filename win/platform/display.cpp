// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "display.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace zeltrav4 {

bool displayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && !std::string_view(platform).starts_with("xcb")) return true;
    if (std::getenv("DISPLAY") == nullptr) return false;
    // An X server may reset a connection that arrives right after another
    // one closed (seen with Xvfb): try a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool ok = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        if (ok) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace zeltrav4
