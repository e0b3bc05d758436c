// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Looks at a program's window from outside, as the X server holds it:
//   xprobe latency NAME TRIALS X Y W H INPUT...
//     sends the inputs in turn (key:KEYSYM or click:X:Y, window pixels) and
//     measures each from the input sent to the first change of the window's
//     rectangle X Y W H; prints the median and the worst in milliseconds.
//   xprobe start NAME RRGGBB COMMAND...
//     starts COMMAND and measures from the start to the first time a window
//     of that name shows a pixel of colour RRGGBB; then, a second later, the
//     process's resident memory. Prints milliseconds and kilobytes; ends COMMAND.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "xprobe: %s\n", why.c_str());
    std::exit(1);
}

// A viewable window of that name under `root`, or 0.
Window findWindow(Display* d, Window root, const char* name) {
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &rootReturn, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* title = nullptr;
        XWindowAttributes a{};
        if (XFetchName(d, children[i], &title) && title) {
            if (std::strcmp(title, name) == 0 && XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) {
                found = children[i];
            }
            XFree(title);
        }
        if (!found) found = findWindow(d, children[i], name);
    }
    if (children) XFree(children);
    return found;
}

Window waitForWindow(Display* d, const char* name, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
        if (Window w = findWindow(d, DefaultRootWindow(d), name)) return w;
        if (Clock::now() > end) fail(std::string("no window named \"") + name + "\" was shown");
        std::this_thread::sleep_for(1ms);
    }
}

// The rectangle's pixels, or empty when the window cannot be read (yet).
std::vector<unsigned long> grab(Display* d, Window w, int x, int y, int width, int height) {
    XImage* image = XGetImage(d, w, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (!image) return pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) pixels.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

void send(Display* d, Window w, const std::string& input) {
    if (input.rfind("key:", 0) == 0) {
        const KeySym sym = XStringToKeysym(input.c_str() + 4);
        const KeyCode code = XKeysymToKeycode(d, sym);
        if (!code) fail("no key for " + input);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
    } else if (input.rfind("click:", 0) == 0) {
        int x = 0, y = 0;
        if (std::sscanf(input.c_str() + 6, "%d:%d", &x, &y) != 2) fail("not a click: " + input);
        Window child = 0;
        int rx = 0, ry = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
        XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
    } else {
        fail("not an input: " + input);
    }
    XFlush(d);
}

int latency(Display* d, int argc, char** argv) {
    if (argc < 9) fail("latency NAME TRIALS X Y W H INPUT...");
    const Window w = waitForWindow(d, argv[2], 10s);
    const int trials = std::atoi(argv[3]);
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]), width = std::atoi(argv[6]), height = std::atoi(argv[7]);
    std::vector<double> ms;
    for (int t = 0; t < trials; ++t) {
        const std::vector<unsigned long> before = grab(d, w, x, y, width, height);
        if (before.empty()) fail("cannot read the window");
        send(d, w, argv[8 + t % (argc - 8)]);
        const auto sent = Clock::now();
        while (grab(d, w, x, y, width, height) == before) {
            if (Clock::now() - sent > 2s) fail("the picture did not change within 2 s of " + std::string(argv[8 + t % (argc - 8)]));
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        std::this_thread::sleep_for(150ms);  // the answer drawn out before the next input
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.2f %.2f\n", ms[ms.size() / 2], ms.back());
    return 0;
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

int start(Display* d, int argc, char** argv) {
    if (argc < 5) fail("start NAME RRGGBB COMMAND...");
    const unsigned long colour = std::strtoul(argv[3], nullptr, 16);
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    const auto end = started + 10s;
    double ms = -1;
    while (ms < 0) {
        if (Clock::now() > end) {
            kill(child, SIGTERM);
            fail(std::string("no pixel of ") + argv[3] + " in a window named \"" + argv[2] + "\" within 10 s");
        }
        if (const Window w = findWindow(d, DefaultRootWindow(d), argv[2])) {
            XWindowAttributes a{};
            if (XGetWindowAttributes(d, w, &a)) {
                const std::vector<unsigned long> pixels = grab(d, w, 0, 0, a.width, a.height);
                if (std::find(pixels.begin(), pixels.end(), colour) != pixels.end()) {
                    ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                    break;
                }
            }
        }
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(1s);
    const long kb = residentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %ld\n", ms, kb);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) fail("latency or start");
    Display* d = XOpenDisplay(nullptr);
    if (!d) fail("cannot open the display");
    XSetErrorHandler(ignoreErrors);  // a window may go while it is looked at
    const std::string mode = argv[1];
    if (mode == "latency") return latency(d, argc, argv);
    if (mode == "start") return start(d, argc, argv);
    fail("unknown mode " + mode);
}
