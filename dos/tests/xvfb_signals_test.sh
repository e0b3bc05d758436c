#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# zeltravdos and the end of its window: under a window manager that never
# maps windows it gives up with one line and exit code 1; SIGTERM and SIGINT,
# a requested end, end it promptly with 0 in every state, before its window
# is shown too, as closing the window always does; another signal ends it
# with 128 + N; a lost display (xkill, the X server gone) with one line and 1.
# Usage: xvfb_signals_test.sh ZELTRAVDOS KEYECHO NOMAP-WM
set -uo pipefail
program=$1
keyecho=$2
nomap=$3
source "$(dirname "$0")/../../tests/x_session.sh"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# The first allowed CPU: the close race shows best with everything on one.
cpu=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
start_xvfb taskset -c "$cpu"

# launch NAME PROGRAM [OPTION...]: starts it with SIGINT at its default (a
# background job of a script starts with SIGINT ignored); its pid in `app`.
launch() {
    env --default-signal=INT "${@:2}" >"$work/$1.out" 2>"$work/$1.err" </dev/null &
    app=$!
    pids+=($app)
}

# pictured WHAT: waits until the window `wid` shows more than one colour, the
# first page drawn (by then a signal asks for a clean end).
pictured() {
    for _ in $(seq 200); do
        import -window "$wid" png:"$work/capture.png" 2>/dev/null &&
            [ "$(convert "$work/capture.png" -format %k info:)" -gt 1 ] && return 0
        sleep 0.1
    done
    fail "$1: no picture in the window within about 20 s"
}

# 1. A window manager that never maps windows.
"$nomap" >"$work/nomap.out" 2>"$work/nomap.err" &
wm=$!
pids+=($wm)
await "$work/nomap.out" '^ready$'
launch unmapped "$program"
ended "$app" 20 "a window never mapped"
[ "$rc" = 1 ] || fail "a window never mapped: exit code $rc, expected 1"
[ "$(cat "$work/unmapped.err")" = "zeltravdos: cannot show the window: the window manager did not map it within 5 s" ] ||
    fail "a window never mapped: unexpected message"
for signal in TERM INT; do  # while SDL waits for the map
    launch "waiting-$signal" "$program"
    find_window '^zeltravdos$' >/dev/null || fail "no window created"
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal while the window waits for its map"
    [ "$rc" = 0 ] || fail "SIG$signal while the window waits for its map: exit code $rc"
done
kill "$wm"
ended "$wm" 5 "the window manager that maps nothing, after SIGTERM"

# 2. With a window manager: on the first page, the requested ends and
# others (128 + N); in the animation and in a key wait, the requested ends.
start_wm taskset -c "$cpu"
for signal in TERM INT HUP USR1; do
    expected=0
    [ "$signal" = TERM ] || [ "$signal" = INT ] || expected=$((128 + $(kill -l "$signal")))
    launch "page-$signal" "$program"
    wid=$(find_window '^zeltravdos$' --onlyvisible) || fail "no window shown"
    pictured "SIG$signal on the first page"
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal on the first page"
    [ "$rc" = "$expected" ] || fail "SIG$signal on the first page: exit code $rc, expected $expected"
done
for signal in TERM INT; do
    # Past the start pages by the program's own typed-ahead keys: its first
    # picture is the animation's.
    launch "animation-$signal" "$program" --direct 1
    wid=$(find_window '^zeltravdos$' --onlyvisible) || fail "no window shown"
    pictured "SIG$signal in the animation"
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal in the animation"
    [ "$rc" = 0 ] || fail "SIG$signal in the animation: exit code $rc"

    launch "keywait-$signal" "$keyecho"
    await "$work/keywait-$signal.out" '^ready$'
    kill -"$signal" "$app"
    ended "$app" 10 "SIG$signal in a key wait"
    [ "$rc" = 0 ] || fail "SIG$signal in a key wait: exit code $rc"
    grep -q '^closed$' "$work/keywait-$signal.out" || fail "SIG$signal in a key wait: no clean end"
done

# 3. Alt+F4 during a key wait, everything on one CPU: always exit code 0.
for round in 1 2 3 4 5; do
    taskset -c "$cpu" "$keyecho" >"$work/close-$round.out" 2>"$work/close-$round.err" &
    app=$!
    pids+=($app)
    await "$work/close-$round.out" '^ready$'
    wid=$(find_window '^zeltravdos$' --onlyvisible) || fail "no window shown"
    xdo windowactivate --sync "$wid"
    # Now and then, with the window just activated, openbox lets the keys
    # through to the window (which reads them as F4): pressed again then.
    taskset -c "$cpu" xdotool key alt+F4
    press_until_ended "$app" alt+F4 "Alt+F4, round $round"
    [ "$rc" = 0 ] || fail "Alt+F4, round $round: exit code $rc"
    grep -q '^closed$' "$work/close-$round.out" || fail "Alt+F4, round $round: keyecho did not see the window close"
done

# 4. The display lost, by xkill and, last, by the end of the X server: one
# line and exit code 1, both alike.
for loss in xkill server; do
    launch "lost-$loss" "$program"
    wid=$(find_window '^zeltravdos$' --onlyvisible) || fail "no window shown"
    pictured "before the display is lost by $loss"
    if [ "$loss" = xkill ]; then xkill -id "$wid" >/dev/null; else kill "$xvfb"; fi
    ended "$app" 10 "the display lost by $loss"
    [ "$rc" = 1 ] || fail "the display lost by $loss: exit code $rc"
    [ "$(cat "$work/lost-$loss.err")" = "zeltravdos: lost the display: the X connection ended" ] ||
        fail "the display lost by $loss: unexpected message"
done
echo PASS
