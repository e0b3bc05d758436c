#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Starts the real SDL window under Xvfb, types keys with xdotool and checks
# the key texts that arrive, then checks that closing the window ends the
# program with exit code 0.  Usage: xvfb_keys_test.sh KEYECHO
set -euo pipefail
keyecho=$1
source "$(dirname "$0")/../../tests/x_session.sh"
start_xvfb
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

size() { xdo getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }

start() {  # NAME [OPTION...]: starts keyecho, returns once its picture is shown and its window has focus
    "$keyecho" "${@:2}" "$work/$1.png" >"$work/$1.out" 2>"$work/$1.err" &
    app=$!
    pids+=($app)
    await "$work/$1.out" '^ready$'
    wid=$(find_window '^zeltravdos$') || fail "no window titled zeltravdos"
    xdo windowfocus --sync "$wid"
}

# shows EXPECTED.png LABEL: the window's capture equals the picture.
shows() { shows_picture "$1" "$2" "$wid"; }

# toggle SIZE: Alt+Enter, the window's full-screen toggle (no key text),
# until the picture is shown at SIZE; the window then has the focus again.
toggle() {
    xdo key --delay 40 alt+Return
    await "$work/$name.out" "^shown $1\$"
    xdo windowfocus --sync "$wid"
}

# 1. Key texts, without a window manager.
name=keys
start keys
geometry=$(size)
[ "$geometry" = 1280x960 ] || fail "window is $geometry, expected 1280x960 (scale 2 on 1920x1080)"
# The window shows the canvas doubled, nearest neighbour, to the pixel.
convert "$work/keys.png" -scale 200% png:"$work/expected.png"
shows "$work/expected.png" "the window differs from the canvas"
xdo key --delay 40 plus KP_Add asterisk KP_Multiply slash KP_Divide minus KP_Subtract period 0 space a \
    Return KP_Enter F1 Left Right Up Down
xdo key --delay 40 shift
# Without a window manager the full-screen toggle changes nothing on the screen.
xdo key --delay 40 alt+Return
xdo key --delay 40 alt+Return
xdo key --delay 40 Escape
press_until_ended "$app" shift "keyecho after Escape"
[ "$rc" = 0 ] || fail "keyecho ended with exit code $rc"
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
got=$(grep '^key' "$work/keys.out" || true)
[ "$got" = "$expected" ] || fail "key texts differ:$(diff <(echo "$expected") <(echo "$got"))"
# Shift and Alt end waits without a key text: a "down" with no key after it.
awk '/^down$/ { if (down) found = 1; down = 1; next } /^key/ { down = 0 } END { exit !(found || down) }' \
    "$work/keys.out" || fail "no key wait was ended by a key without text"

# 2. With a window manager and whole factors only: full screen and a resized
# window show the doubled canvas letterboxed in black; closing the window
# ends the program with 0.
start_wm
name=close
start close --whole-pixels
convert "$work/close.png" -scale 200% png:"$work/expected-close.png"
toggle 1920x1080
[ "$(size)" = 1920x1080 ] || fail "Alt+Enter left the window at $(size), not full screen"
convert -size 1920x1080 xc:black "$work/expected-close.png" -gravity center -composite png:"$work/expected-full.png"
shows "$work/expected-full.png" "full screen is not the doubled canvas letterboxed in black"
toggle 1280x960
[ "$(size)" = 1280x960 ] || fail "the second Alt+Enter left the window at $(size)"
# Resized by the desktop, the window keeps the whole factor, letterboxed.
xdo windowsize "$wid" 1500 1000
await "$work/close.out" '^shown 1500x1000$'
convert -size 1500x1000 xc:black "$work/expected-close.png" -gravity center -composite png:"$work/expected-resized.png"
shows "$work/expected-resized.png" "the resized window is not the doubled canvas letterboxed"
xdo windowfocus --sync "$wid"
xdo key --delay 40 a
await "$work/close.out" '^key 61$'
xdo key alt+F4
ended "$app" 20 "keyecho after Alt+F4"
[ "$rc" = 0 ] || fail "closing the window ended keyecho with exit code $rc"
grep -q '^closed$' "$work/close.out" || fail "keyecho did not see the window close"
echo "PASS"
