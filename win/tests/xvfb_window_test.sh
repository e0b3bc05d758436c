#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The end of the real zeltrav4 window under Xvfb and openbox: SIGTERM and
# SIGINT, a requested end, end it promptly with 0, while it starts up (its
# display not answering yet) and, a clean end, once its window is there,
# animating or with the help open; another signal ends it with 128 + N; a
# window destroyed by another X client ends the program as closing it does
# (the help window's loss only closes the help); a lost display (xkill, the
# X server gone) ends it with a line that says so and 1.
# Usage: xvfb_window_test.sh ZELTRAV4
set -uo pipefail
program=$1
source "$(dirname "$0")/../../tests/x_session.sh"
unset QT_QPA_PLATFORM
title='^Zeltrav 2D/3D$'

# launch NAME: starts zeltrav4 with SIGINT at its default (a background job
# of a script starts with SIGINT ignored); its pid in `app`.
launch() {
    env --default-signal=INT "$program" >"$work/$1.out" 2>"$work/$1.err" </dev/null &
    app=$!
    pids+=($app)
}

# shown: the main window's id in `wid` once it is mapped, and focused.
shown() {
    wid=$(find_window "$title" --onlyvisible) || fail "no zeltrav4 window shown within 20 s"
    xdo windowactivate --sync "$wid"
}

# open_help: clicks >? until the help window is mapped (a click that comes
# before Qt has laid out the maximised window misses); its id in `help`. The
# button's middle is 906 twips (60 px at 96 dpi) from the left of the panel,
# the window's last 81 px, and 4626 twips (308 px) from the top.
open_help() {
    local width
    for _ in $(seq 20); do
        width=$(xdo getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
        xdo mousemove --window "$wid" $((width - 81 + 60)) 308 click 1
        for _ in $(seq 20); do
            help=$(xdotool search --onlyvisible --name '^ZeltravHelp$' 2>/dev/null | head -n 1)
            [ -n "$help" ] && return 0
            sleep 0.05
        done
    done
    fail "no help window within 20 clicks on >?, 1 s apart"
}

start_xvfb
# 1. Start-up: the X server stopped, so zeltrav4 waits for it in its first
# connection; the signal must end it there.
kill -STOP "$xvfb"
for signal in TERM INT; do
    launch "startup-$signal"
    for _ in $(seq 400); do ls -l "/proc/$app/fd" 2>/dev/null | grep -q 'socket:' && break; sleep 0.05; done
    ls -l "/proc/$app/fd" 2>/dev/null | grep -q 'socket:' || fail "zeltrav4 did not connect to the display within 20 s"
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal during start-up"
    [ "$rc" = 0 ] || fail "SIG$signal during start-up: exit code $rc"
done
kill -CONT "$xvfb"

start_wm
# 2. A shown window, animating and with the help open: a clean end.
for signal in TERM INT; do
    launch "running-$signal"
    shown
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal while animating"
    [ "$rc" = 0 ] || fail "SIG$signal while animating: exit code $rc"

    launch "help-$signal"
    shown
    open_help
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal with the help open"
    [ "$rc" = 0 ] || fail "SIG$signal with the help open: exit code $rc"
done

# Another signal, not a requested end: 128 + N.
for signal in HUP USR1; do
    launch "other-$signal"
    shown
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal while animating"
    [ "$rc" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal while animating: exit code $rc"
done

# 3. Windows destroyed by another client.
launch destroyed
shown
open_help
xdo windowclose "$help"
open_help  # a new one: the lost one was closed
kill -0 "$app" 2>/dev/null || fail "losing the help window ended the program"
xdo windowclose "$wid"
ended "$app" 10 "the main window destroyed by another client"
[ "$rc" = 0 ] || fail "the main window destroyed by another client: exit code $rc"

# 4. The display lost, by xkill and, last, by the end of the X server: exit
# code 1 after the line that says so, both alike.
for loss in xkill server; do
    launch "lost-$loss"
    shown
    if [ "$loss" = xkill ]; then xkill -id "$wid" >/dev/null; else kill "$xvfb"; fi
    ended "$app" 10 "the display lost by $loss"
    [ "$rc" = 1 ] || fail "the display lost by $loss: exit code $rc"
    [ "$(tail -n 1 "$work/lost-$loss.err")" = "zeltrav4: lost the display" ] || fail "the display lost by $loss: unexpected message"
done
echo PASS
