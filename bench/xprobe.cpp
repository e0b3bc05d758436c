// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Looks at a program's window from outside, as the X server holds it. The
// server reports each drawing into the window (XDamage) with its own time,
// in milliseconds; the probe reads only the rectangles drawn, so that
// neither its reads nor its waits stand between the drawing and its time.
//   xprobe latency NAME TRIALS X Y W H INPUT...
//     sends the inputs in turn (key:KEYSYM or click:X:Y, window pixels) and
//     measures each from the input to the first drawing that changes the
//     window's rectangle X Y W H; prints the median and the worst in ms.
//   xprobe start NAME RRGGBB COMMAND...
//     starts COMMAND and measures from the start to the first drawing of a
//     pixel of colour RRGGBB into a window of that name; then, a second
//     later, the process's resident memory. Prints ms and kB; ends COMMAND.
//   xprobe record NAME SECONDS
//     prints the window's drawings for that long, one present a line: its
//     time in ms from the first, then its rectangles as x,y,w,h (the
//     drawings of one present reach the server within a few ms).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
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

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // a window may go while it is looked at

bool named(Display* d, Window w, const char* name) {
    char* title = nullptr;
    if (!XFetchName(d, w, &title) || !title) return false;
    const bool same = std::strcmp(title, name) == 0;
    XFree(title);
    return same;
}

// A window of that name under `root` (mapped or not), or 0.
Window findWindow(Display* d, Window root, const char* name) {
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &rootReturn, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = named(d, children[i], name) ? children[i] : findWindow(d, children[i], name);
    if (children) XFree(children);
    return found;
}

// The display with the damage extension, and the server's clock.
class Probe {
public:
    Probe() {
        d_ = XOpenDisplay(nullptr);
        if (!d_) fail("cannot open the display");
        XSetErrorHandler(ignoreErrors);
        int error = 0;
        if (!XDamageQueryExtension(d_, &damageEvent_, &error)) fail("the X server has no DAMAGE extension");
        // A window of the probe's own, never mapped, whose property changes
        // come back with the server's time.
        clock_ = XCreateSimpleWindow(d_, DefaultRootWindow(d_), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(d_, clock_, PropertyChangeMask);
        tick_ = XInternAtom(d_, "ZELTRAV_PROBE_TICK", False);
    }
    ~Probe() { XCloseDisplay(d_); }
    Display* display() const { return d_; }

    // The server's time now, in ms: after every request sent before it.
    Time serverTime() {
        XChangeProperty(d_, clock_, tick_, XA_INTEGER, 32, PropModeReplace, nullptr, 0);
        XEvent e;
        XIfEvent(d_, &e, [](Display*, XEvent* x, XPointer self) {
            return Bool(x->type == PropertyNotify && x->xproperty.window == reinterpret_cast<Probe*>(self)->clock_);
        }, reinterpret_cast<XPointer>(this));
        return e.xproperty.time;
    }

    void watchDrawing(Window w) {
        damage_ = XDamageCreate(d_, w, XDamageReportRawRectangles);
        XSync(d_, False);
    }

    struct Drawing {
        XRectangle area;
        Time time;
    };
    // The next drawing into the watched window, or false when none came in time.
    bool nextDrawing(Drawing& out, Clock::time_point until) {
        for (;;) {
            while (XPending(d_)) {
                XEvent e;
                XNextEvent(d_, &e);
                if (e.type == damageEvent_ + XDamageNotify) {
                    const auto& n = reinterpret_cast<const XDamageNotifyEvent&>(e);
                    out = {n.area, n.timestamp};
                    return true;
                }
                other(e);
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fd{ConnectionNumber(d_), POLLIN, 0};
            poll(&fd, 1, int(left));
        }
    }
    // Every event that is not a drawing goes here (start uses it to find the window).
    std::function<void(const XEvent&)> other = [](const XEvent&) {};

private:
    Display* d_ = nullptr;
    int damageEvent_ = 0;
    Window clock_ = 0;
    Atom tick_ = 0;
    Damage damage_ = 0;
};

// The pixels of a rectangle of the window, as 0xRRGGBB; empty when it
// cannot be read (a window not yet or no longer viewable).
std::vector<unsigned long> grab(Display* d, Window w, const XRectangle& r) {
    std::vector<unsigned long> pixels;
    if (r.width == 0 || r.height == 0) return pixels;
    XImage* image = XGetImage(d, w, r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.reserve(std::size_t(r.width) * r.height);
    for (int j = 0; j < r.height; ++j)
        for (int i = 0; i < r.width; ++i) pixels.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

XRectangle intersection(const XRectangle& a, const XRectangle& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {0, 0, 0, 0};
    return {short(left), short(top), static_cast<unsigned short>(right - left), static_cast<unsigned short>(bottom - top)};
}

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
}

Window waitForWindow(Display* d, const char* name) {
    const auto end = Clock::now() + 10s;
    for (;;) {
        if (Window w = findWindow(d, DefaultRootWindow(d), name)) return w;
        if (Clock::now() > end) fail(std::string("no window named \"") + name + "\" within 10 s");
        std::this_thread::sleep_for(10ms);
    }
}

int latency(Probe& probe, int argc, char** argv) {
    if (argc < 9) fail("latency NAME TRIALS X Y W H INPUT...");
    Display* d = probe.display();
    const Window w = waitForWindow(d, argv[2]);
    const int trials = std::atoi(argv[3]);
    const XRectangle watched{short(std::atoi(argv[4])), short(std::atoi(argv[5])),
                             static_cast<unsigned short>(std::atoi(argv[6])), static_cast<unsigned short>(std::atoi(argv[7]))};
    probe.watchDrawing(w);
    std::vector<double> ms;
    for (int t = 0; t < trials; ++t) {
        const std::string input = argv[8 + t % (argc - 8)];
        Probe::Drawing drawing{};
        while (probe.nextDrawing(drawing, Clock::now())) {
        }  // what was drawn before the input
        const std::vector<unsigned long> before = grab(d, w, watched);
        if (before.empty()) fail("cannot read the window");
        send(d, w, input);
        const Time sent = probe.serverTime();  // after the input, in the server's order
        const auto end = Clock::now() + 2s;
        for (bool changed = false; !changed;) {
            if (!probe.nextDrawing(drawing, end)) fail("the picture did not change within 2 s of " + input);
            const XRectangle part = intersection(drawing.area, watched);
            const std::vector<unsigned long> now = grab(d, w, part);
            for (int j = 0; j < part.height && !changed; ++j)
                for (int i = 0; i < part.width && !changed; ++i)
                    changed = now[std::size_t(j) * part.width + i] !=
                              before[std::size_t(part.y - watched.y + j) * watched.width + (part.x - watched.x + i)];
        }
        ms.push_back(double(drawing.time - sent));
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

// New windows are learnt of as they are made and named, so the probe has
// the window's drawings from its first.
int start(Probe& probe, int argc, char** argv) {
    if (argc < 5) fail("start NAME RRGGBB COMMAND...");
    Display* d = probe.display();
    const char* name = argv[2];
    const unsigned long colour = std::strtoul(argv[3], nullptr, 16);
    Window target = 0;
    const auto consider = [&](Window w) {
        if (target || !named(d, w, name)) return;
        target = w;
        probe.watchDrawing(w);
    };
    probe.other = [&](const XEvent& e) {
        if (e.type == CreateNotify) {
            XSelectInput(d, e.xcreatewindow.window, PropertyChangeMask);
            consider(e.xcreatewindow.window);
        } else if (e.type == PropertyNotify && e.xproperty.atom == XA_WM_NAME) {
            consider(e.xproperty.window);
        }
    };
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    const Time started = probe.serverTime();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    const auto end = Clock::now() + 10s;
    double ms = -1;
    for (Probe::Drawing drawing{}; ms < 0;) {
        if (!probe.nextDrawing(drawing, end)) {
            kill(child, SIGTERM);
            fail(std::string("no pixel of ") + argv[3] + " in a window named \"" + name + "\" within 10 s");
        }
        const std::vector<unsigned long> pixels = grab(d, target, drawing.area);
        if (std::find(pixels.begin(), pixels.end(), colour) != pixels.end()) ms = double(drawing.time - started);
    }
    std::this_thread::sleep_for(1s);
    const long kb = residentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %ld\n", ms, kb);
    return 0;
}

int record(Probe& probe, int argc, char** argv) {
    if (argc < 4) fail("record NAME SECONDS");
    const Window w = waitForWindow(probe.display(), argv[2]);
    probe.watchDrawing(w);
    const auto end = Clock::now() + std::chrono::milliseconds(long(std::atof(argv[3]) * 1000));
    constexpr Time presentSpread = 4;  // ms: a present's drawings reach the server within this
    Time first = 0, groupStart = 0;
    bool any = false;
    for (Probe::Drawing drawing{}; probe.nextDrawing(drawing, end);) {
        if (!any || drawing.time - groupStart > presentSpread) {
            if (!any) first = drawing.time;
            std::printf("%s%lu", any ? "\n" : "", static_cast<unsigned long>(drawing.time - first));
            groupStart = drawing.time;
            any = true;
        }
        std::printf(" %d,%d,%d,%d", drawing.area.x, drawing.area.y, drawing.area.width, drawing.area.height);
    }
    if (!any) fail(std::string("nothing was drawn into \"") + argv[2] + "\"");
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) fail("latency, start or record");
    Probe probe;
    const std::string mode = argv[1];
    if (mode == "latency") return latency(probe, argc, argv);
    if (mode == "start") return start(probe, argc, argv);
    if (mode == "record") return record(probe, argc, argv);
    fail("unknown mode " + mode);
}
