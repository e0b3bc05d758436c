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

namespace {

constexpr std::string_view unopened = "could not be opened";

// Empty when the X display DISPLAY names answers and has the screen named, else how it failed.
std::string xFailure() {
    // An X server may reset a connection that arrives right after another
    // one closed (seen with Xvfb): try a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(nullptr, &screen);
        const int error = xcb_connection_has_error(connection);
        // A server that answers may still lack the screen named (":0.5"):
        // xcb says so, or the server's list of screens does.
        const bool lacksScreen = error == XCB_CONN_CLOSED_INVALID_SCREEN ||
            (error == 0 && screen >= xcb_setup_roots_length(xcb_get_setup(connection)));
        xcb_disconnect(connection);
        if (lacksScreen) return "has no screen " + std::to_string(screen);
        if (error == 0) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::string(unopened);
}

bool waylandReachable(const char* name) {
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

const char* nonEmpty(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::string findDisplay() {
    const char* platform = nonEmpty("QT_QPA_PLATFORM");
    if (platform != nullptr && !std::string_view(platform).starts_with("xcb")) return {};
    const char* x = nonEmpty("DISPLAY");
    const char* wayland = platform == nullptr ? nonEmpty("WAYLAND_DISPLAY") : nullptr;
    const std::string xFailed = x != nullptr ? xFailure() : "";
    if (x != nullptr && xFailed.empty()) return {};
    if (wayland != nullptr && waylandReachable(wayland)) {
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return {};
    }
    const std::string xText = x != nullptr ? "the X display \"" + std::string(x) + "\" named by DISPLAY" : "";
    const std::string waylandText =
        wayland != nullptr ? "the Wayland display \"" + std::string(wayland) + "\" named by WAYLAND_DISPLAY" : "";
    if (x != nullptr && wayland != nullptr) {
        if (xFailed == unopened) return "neither " + xText + " nor " + waylandText + " could be opened";
        return xText + " " + xFailed + ", and " + waylandText + " " + std::string(unopened);
    }
    if (wayland != nullptr) return waylandText + " " + std::string(unopened);
    if (x != nullptr) return xText + " " + xFailed;
    if (platform != nullptr) return "QT_QPA_PLATFORM asks for X and DISPLAY is not set";
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

}  // namespace zeltrav4
