// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The probe's yardstick: a window named "known delay" that answers each key
// by filling its top-left 100x50 pixels in the other of two colours exactly
// DELAY_MS after it had the key. Usage: known_delay_window DELAY_MS
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const auto delay = std::chrono::milliseconds(argc > 1 ? std::atoi(argv[1]) : 20);
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const int screen = DefaultScreen(d);
    const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, 320, 200, 0, 0, 0x202020);
    XStoreName(d, w, "known delay");
    XSelectInput(d, w, KeyPressMask | ExposureMask);
    XMapWindow(d, w);
    const GC gc = XCreateGC(d, w, 0, nullptr);
    unsigned long colour = 0x3060C0;
    for (XEvent e;;) {
        XNextEvent(d, &e);
        if (e.type == Expose) {
            XSetForeground(d, gc, colour);
            XFillRectangle(d, w, gc, 0, 0, 100, 50);
        } else if (e.type == KeyPress) {
            std::this_thread::sleep_until(std::chrono::steady_clock::now() + delay);
            colour ^= 0xF0F0F0;
            XSetForeground(d, gc, colour);
            XFillRectangle(d, w, gc, 0, 0, 100, 50);
        }
        XFlush(d);
    }
}
