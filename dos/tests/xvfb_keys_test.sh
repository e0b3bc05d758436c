#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Starts the real SDL window under Xvfb, types keys with xdotool and checks
# the key texts that arrive, then checks that closing the window ends the
# program with exit code 0.  Usage: xvfb_keys_test.sh KEYECHO
set -euo pipefail
keyecho=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; for f in "$work"/*.out "$work"/*.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
# Xvfb now and then resets a connection made right after another one closed:
# X clients of the test try again.
xdo() { for _ in 1 2 3 4 5; do xdotool "$@" && return 0; sleep 0.05; done; return 1; }
grab() { for _ in 1 2 3 4 5; do import "$@" && return 0; sleep 0.05; done; return 1; }
find_window() { for _ in 1 2 3 4 5; do timeout 10 xdotool search --sync --name '^zeltravdos$' | head -n 1 && return 0; sleep 0.05; done; }
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# Waits until FILE has a line matching PATTERN.
await() {
    for _ in $(seq 200); do grep -q -- "$2" "$1" 2>/dev/null && return 0; sleep 0.05; done
    fail "no \"$2\" in $1"
}

start() {  # NAME: starts keyecho, returns once its window has focus
    "$keyecho" "$work/$1.png" >"$work/$1.out" 2>"$work/$1.err" &
    app=$!
    pids+=($app)
    await "$work/$1.out" '^ready$'
    wid=$(find_window)
    [ -n "$wid" ] || fail "no window titled zeltravdos"
    xdo windowfocus --sync "$wid"
}

# 1. Key texts, without a window manager.
start keys
geometry=$(xdo getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1280x960 ] || fail "window is $geometry, expected 1280x960 (scale 2 on 1920x1080)"
# The window shows the canvas doubled, nearest neighbour, to the pixel.
sleep 0.3
grab -window "$wid" png:"$work/window.png"
convert "$work/keys.png" -scale 200% png:"$work/expected.png"
differing=$(compare -metric AE "$work/window.png" "$work/expected.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the window differs from the canvas in $differing pixels"
xdo key --delay 40 plus KP_Add asterisk KP_Multiply slash KP_Divide minus KP_Subtract period 0 space a \
    Return KP_Enter F1 Left Right Up Down
xdo key --delay 40 shift
xdo key --delay 40 alt+Return  # the window's full-screen toggle: no key text
xdo key --delay 40 alt+Return
xdo key --delay 40 Escape
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
wait "$app" || fail "keyecho ended with exit code $?"
expected="key 2b
key 2b
key 2a
key 2a
key 2f
key 2f
key 2d
key 2d
key 2e
key 30
key 20
key 61
key 0d
key 0d
key 00 3b
key 00 4b
key 00 4d
key 00 48
key 00 50
key 1b"
got=$(grep '^key' "$work/keys.out")
[ "$got" = "$expected" ] || fail "key texts differ:$(diff <(echo "$expected") <(echo "$got"))"
# The lone Shift ended a wait of its own: one more "down" than key texts from it.
downs=$(grep -c '^down$' "$work/keys.out")
[ "$downs" -ge 20 ] || fail "only $downs key waits ended"

# 2. With a window manager: full screen and a resized window show the doubled
# canvas letterboxed in black; closing the window ends the program with 0.
openbox >"$work/openbox.out" 2>&1 &
pids+=($!)
sleep 0.5
start close
convert "$work/close.png" -scale 200% png:"$work/expected-close.png"
# Alt+Enter is the window's full-screen toggle and gives no key text.
size() { xdo getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
xdo key --delay 40 alt+Return
for _ in $(seq 40); do [ "$(size)" = 1920x1080 ] && break; sleep 0.05; done
[ "$(size)" = 1920x1080 ] || fail "Alt+Enter left the window at $(size), not full screen"
sleep 0.3
grab -window "$wid" png:"$work/full.png"
convert -size 1920x1080 xc:black "$work/expected-close.png" -gravity center -composite png:"$work/expected-full.png"
differing=$(compare -metric AE "$work/full.png" "$work/expected-full.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "full screen is not the doubled canvas letterboxed in black ($differing pixels differ)"
xdo key --delay 40 alt+Return
for _ in $(seq 40); do [ "$(size)" = 1280x960 ] && break; sleep 0.05; done
[ "$(size)" = 1280x960 ] || fail "the second Alt+Enter left the window at $(size)"
# Resized by the desktop, the window keeps the whole factor, letterboxed.
xdo windowsize "$wid" 1500 1000
for _ in $(seq 40); do [ "$(size)" = 1500x1000 ] && break; sleep 0.05; done
sleep 0.3
grab -window "$wid" png:"$work/resized.png"
convert -size 1500x1000 xc:black "$work/expected-close.png" -gravity center -composite png:"$work/expected-resized.png"
differing=$(compare -metric AE "$work/resized.png" "$work/expected-resized.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the resized window is not the doubled canvas letterboxed ($differing pixels differ)"
xdo windowfocus --sync "$wid"
xdo key --delay 40 a
await "$work/close.out" '^key 61$'
xdo key alt+F4
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
wait "$app" || fail "closing the window ended keyecho with exit code $?"
grep -q '^closed$' "$work/close.out" || fail "keyecho did not see the window close"
echo "PASS"
