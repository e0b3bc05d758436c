// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/frame_margins.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace zeltrav4 {

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property, or none.
template <class F>
bool readProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, F&& use) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type) return false;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return use(values, xcb_get_property_value_length(reply.get()) / 4);
}

QMargins askTheWindowManager(xcb_connection_t* c, xcb_window_t window, qreal pixelRatio) {
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED"), request = atom(c, "_NET_REQUEST_FRAME_EXTENTS"),
                     extents = atom(c, "_NET_FRAME_EXTENTS");
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE) return {};
    const xcb_window_t root = tree->root;
    const bool asked = readProperty(c, root, supported, XCB_ATOM_ATOM, [&](const uint32_t* atoms, int n) {
        for (int i = 0; i < n; ++i)
            if (atoms[i] == request) return true;
        return false;
    });
    if (!asked) return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // The window manager answers by setting the property; one that never
    // does leaves the window to be placed as if it had no frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    QMargins margins;
    bool found = false;
    while (!found && std::chrono::steady_clock::now() < deadline) {
        found = readProperty(c, window, extents, XCB_ATOM_CARDINAL, [&](const uint32_t* v, int n) {
            if (n != 4) return false;
            // left, right, top, bottom in device pixels
            margins = QMargins(int(v[0] / pixelRatio), int(v[2] / pixelRatio), int(v[1] / pixelRatio),
                               int(v[3] / pixelRatio));
            return true;
        });
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return margins;
}

}  // namespace

QMargins frameMarginsBeforeShow(const QWidget* window) {
    // A stand-in of the same kind is asked, not the window itself: a window
    // manager answers by framing the window as it is then, and may tell it
    // of that geometry later, after the window has been given its own.
    QWindow probe(window->screen());
    probe.setFlags(window->windowFlags());
    probe.create();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 != nullptr && x11->connection() != nullptr) {
        return askTheWindowManager(x11->connection(), static_cast<xcb_window_t>(probe.winId()),
                                   probe.devicePixelRatio());
    }
    return probe.frameMargins();
}

}  // namespace zeltrav4
