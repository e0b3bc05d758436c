// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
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
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(nullptr, &screen);
        const bool connected = xcb_connection_has_error(connection) == 0;
        // A server that answers may still lack the screen named (":0.5").
        const bool hasScreen = connected && screen < xcb_setup_roots_length(xcb_get_setup(connection));
        xcb_disconnect(connection);
        if (hasScreen) return true;
        if (connected) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool waylandReachable() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0') return false;
    std::string path = name;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr) return false;
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

}  // namespace zeltrav4
