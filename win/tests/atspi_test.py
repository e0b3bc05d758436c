# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# zeltrav4 as a screen reader reads it: through AT-SPI on a session bus of
# its own (pyatspi over libatspi, as Orca reads), the program on the X
# server of the caller. Keys go in through xdotool, as a user's would.
# Checks the main window's names, roles and values, their events as a bar
# moves, a value set by the assistive client, and that the figures, the
# two clocks' and the keys' windows are read as text that follows the
# picture; no focusable object without a name in any window. With a folder
# as its second argument it writes there the tree of each window.
# Usage: atspi_test.py ZELTRAV4 [DUMP_FOLDER]   (under dbus-run-session)
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

program = sys.argv[1]
dumps = sys.argv[2] if len(sys.argv) > 2 else None
failures = []
started = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, flush=True)


def check(condition, what):
    if not condition:
        fail(what)
    return condition


def stop():
    for p in reversed(started):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()


def abort(what):
    fail(what)
    stop()
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, condition, seconds=20):
    """Until condition() gives something true, events pumped meanwhile; its value."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None  # an object gone while it was read
        if value:
            return value
        if time.monotonic() > deadline:
            abort("no %s within %d s" % (what, seconds))
        time.sleep(0.05)


def key(*names):
    for name in names:
        for _ in range(5):
            if subprocess.run(["xdotool", "key", name], timeout=10).returncode == 0:
                break
            time.sleep(0.05)
        else:
            abort("xdotool key %s failed 5 times" % name)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc):
    yield acc
    for child in children(acc):
        if child is not None:
            yield from walk(child)


def states(acc):
    return acc.getState()


def value_of(acc):
    try:
        v = acc.queryValue()
    except NotImplementedError:
        return None
    return (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)


def line(acc, depth):
    text = "%s[%s] %r" % ("  " * depth, acc.getRoleName(), acc.name)
    if acc.description:
        text += " desc=%r" % acc.description
    v = value_of(acc)
    if v is not None:
        text += " value=%g (%g..%g by %g)" % v
    marks = [n for n, s in (("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED),
                            ("checked", pyatspi.STATE_CHECKED), ("showing", pyatspi.STATE_SHOWING))
             if states(acc).contains(s)]
    return text + (" " + ",".join(marks) if marks else "")


def dump(acc, name):
    rows = []

    def go(a, depth):
        rows.append(line(a, depth))
        for c in children(a):
            if c is not None:
                go(c, depth + 1)
    go(acc, 0)
    if dumps:
        with open(os.path.join(dumps, name + ".txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(rows) + "\n")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for a in children(desktop):
        if a is not None and a.name == "zeltrav4":
            return a
    return None


def frame(app, title):
    for f in children(app):
        if f is not None and f.name == title and states(f).contains(pyatspi.STATE_SHOWING):
            return f
    return None


def find(top, role, name=None, prefix=None):
    for a in walk(top):
        if a.getRoleName() != role:
            continue
        if name is not None and a.name != name:
            continue
        if prefix is not None and not a.name.startswith(prefix):
            continue
        return a
    return None


def nameless_focusable(top):
    return [line(a, 0) for a in walk(top)
            if states(a).contains(pyatspi.STATE_FOCUSABLE) and not a.name.strip()]


# The accessibility bus, then the program on it.
session = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def a11y_bus():
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                              Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]))
wait_for("accessibility bus (org.a11y.Bus)", a11y_bus)
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LANGUAGE="nl", LANG="nl_NL.UTF-8", LC_ALL="nl_NL.UTF-8")
started.append(subprocess.Popen([program], env=environment))

events = []


def heard(event):
    events.append((event.type, event.source.name if event.source else None))


for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value"):
    pyatspi.Registry.registerEventListener(heard, kind)

app = wait_for("zeltrav4 on the accessibility bus", application)
main = wait_for("main window", lambda: frame(app, "Zeltrav 2D/3D"))
panel = wait_for("panel shown (the first cycle)",
                 lambda: (p := find(main, "filler", "bediening")) and states(p).contains(pyatspi.STATE_SHOWING) and p)

# The main window at the start.
bars = [a for a in walk(panel) if a.getRoleName() == "scroll bar"]
expected = [("v/c 0,00", (0.0, -0.9, 0.9, 0.05)), ("SloDwn 0", (0.0, -6.0, 6.0, 1.0)),
            ("arg y 300°", (300.0, 0.0, 360.0, 2.0)), ("mod y 0,45", (0.45, 0.1, 1.2, 0.01))]
check(len(bars) == 4, "4 scroll bars, not %d" % len(bars))
for bar, (name, value) in zip(bars, expected):
    check(bar.name == name, "a scroll bar named %r, not %r" % (name, bar.name))
    got = value_of(bar)
    check(got is not None and all(abs(a - b) < 1e-9 for a, b in zip(got, value)),
          "%s: value, range and step %r, not %r" % (name, value, got))
    check(bar.description != "", "%s: a description" % name)
    check(states(bar).contains(pyatspi.STATE_FOCUSABLE), "%s: focusable" % name)
for role, caption in (("push button", "End"), ("push button", ">?"), ("radio button", "Ruststelsel"),
                      ("radio button", "Bew. stelsel"), ("radio button", "3D = xyt"), ("radio button", "2D = xy"),
                      ("check box", "Lorentz"), ("check box", "Tracing")):
    found = [a for a in walk(panel) if a.getRoleName() == role and caption.lower() in a.name.lower()]
    check(len(found) == 1 and found[0].description, "one %s whose name holds %r, with a description" % (role, caption))
for group in ("standpunt", "View 3D/2D"):
    check(find(panel, "panel", group) is not None, "the group %r" % group)
picture = find(main, "filler", "lichtklokken")
check(picture is not None and states(picture).contains(pyatspi.STATE_FOCUSABLE), "the picture, focusable")
for caption in ("v/c : 0", "SloDwn : 0", "arg y : 300", "mod y : .45"):
    check(find(panel, "label", caption) is not None, "the label %r" % caption)

# Tab to v/c, twelve steps right: its name, value and label follow, each change heard.
vc = bars[0]
key("Tab")
wait_for("v/c focused", lambda: states(vc).contains(pyatspi.STATE_FOCUSED))
del events[:]
key(*["Right"] * 12)
wait_for("v/c 0,60 read", lambda: vc.name == "v/c 0,60" and abs(value_of(vc)[0] - 0.6) < 1e-9)
wait_for("the label v/c : 0,6", lambda: find(panel, "label", "v/c : 0,6"))
wait_for("the name's change heard", lambda: ("object:property-change:accessible-name", "v/c 0,60") in events)
wait_for("the value's change heard",
         lambda: any(kind == "object:property-change:accessible-value" for kind, _ in events), seconds=60)

# The assistive client sets mod y itself.
bars[3].queryValue().currentValue = 0.5
wait_for("mod y 0,50 set through AT-SPI", lambda: bars[3].name == "mod y 0,50")
wait_for("the label mod y : 0,5", lambda: find(panel, "label", "mod y : 0,5"))
dump(main, "main")

# F2: the figures window, read as text, following the next step of v/c.
key("F2")
figures = wait_for("figures window", lambda: frame(app, "getallen en legenda"))
wait_for("v/c = 0,6 in the figures", lambda: find(figures, "label", "v/c = 0,6"))
check(find(figures, "label", prefix="γ = 1/√(1 − (v/c)²) = 1,250") is not None, "γ = 1,250 in the figures")
legend = [a for a in walk(figures) if a.getRoleName() == "label" and ": " in a.name and a.name.split(": ")[0] in
          ("lichtgrijs", "wit", "cyaan", "magenta", "felmagenta", "geel")]
check(len(legend) >= 6, "the legend's entries by colour in words, %d of them" % len(legend))
check(all(not a.name.startswith("#") for a in walk(figures)), "no colour named by its code")
key("Right")
wait_for("v/c = 0,65 in the figures", lambda: find(figures, "label", "v/c = 0,65"))
dump(figures, "figures")

# F3: the two clocks, their times and counts running with the picture.
key("F3")
clocks = wait_for("two clocks' window", lambda: frame(app, "Twee lichtklokken"))
rest = wait_for("the clock at rest's text", lambda: find(clocks, "label", prefix="In rust"))
first = rest.name
wait_for("the clock at rest's time moved on", lambda: rest.name != first and rest.name.startswith("In rust"))
check(find(clocks, "label", prefix="Bewegend, v/c = 0,65") is not None, "the moving clock at v/c 0,65")
check(find(clocks, "filler", "de twee lichtklokken") is not None, "the clocks' picture named")
dump(clocks, "clocks")

# Ctrl+S from the two clocks' window: the save dialog, closed again.
key("ctrl+s")
dialog = wait_for("save dialog from the two clocks' window",
                  lambda: next((f for f in children(app) if f is not None and f.name == "Afbeelding opslaan"), None))
key("Escape")
wait_for("save dialog closed", lambda: not states(dialog).contains(pyatspi.STATE_SHOWING)
         if dialog in children(app) else True)

# F1: the keys' list.
key("F1")
keys = wait_for("keys' window", lambda: frame(app, "Toetsen"))
for shortcut in ("F1", "F2", "F3", "P", "N", "Ctrl+S", "Ctrl+Shift+S", "Menu, Shift+F10"):
    check(find(keys, "label", shortcut) is not None, "the keys' list names %s" % shortcut)
dump(keys, "keys")

for window in (main, figures, clocks, keys):
    for row in nameless_focusable(window):
        fail("%s: a focusable object without a name: %s" % (window.name, row))

stop()
if failures:
    sys.exit(1)
print("atspi: main, figures, two clocks and keys read as expected")
