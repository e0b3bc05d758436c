#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# A program started where only a Wayland display is named: weston as the
# compositor, its 1024x768 output a window of a private Xvfb (which gives it
# a keyboard), its kiosk shell showing the program full size. The picture
# must arrive and a key must end the program with exit code 0 and nothing
# on standard error; started again, the compositor's end is a lost display:
# exit code 1 and a line that says so.
# Usage: wayland_test.sh sdl KEYECHO | wayland_test.sh qt ZELTRAV4
set -uo pipefail
mode=$1 program=$2
source "$(dirname "$0")/x_session.sh"
start_xvfb
grab() { for _ in 1 2 3 4 5; do import -window "$output" png:"$work/screen.png" 2>/dev/null && return 0; sleep 0.05; done; return 1; }
pixel() { convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info:; }

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --no-config --idle-time=0 \
    --socket=wayland-zt --width=1024 --height=768 >"$work/weston.out" 2>&1 &
weston=$!
pids+=($weston)
# Ready once it listens and has named its output window in its log.
output=
for _ in $(seq 400); do
    output=$(sed -n 's/.*x11 output 1024x768, window id \([0-9]*\)$/\1/p' "$work/weston.out")
    [ -S "$work/run/wayland-zt" ] && [ -n "$output" ] && break
    sleep 0.05
done
[ -S "$work/run/wayland-zt" ] && [ -n "$output" ] || fail "weston was not ready within 20 s"
xdo windowfocus --sync "$output"
xdo mousemove --window "$output" 1023 767  # the pointer off the picture

# shown CHECK: waits, within about 30 s, until CHECK holds for a capture of the output.
shown() {
    for _ in $(seq 100); do
        grab && "$1" && return 0
        kill -0 "$app" 2>/dev/null || fail "the program ended before its picture was shown"
        sleep 0.2
    done
    fail "no picture within about 30 s"
}
# lost LINE: ends the compositor; the program must end with 1 and LINE last
# on its standard error.
lost() {
    kill "$weston"
    ended "$app" 10 "after the compositor's end"
    [ "$rc" = 1 ] || fail "the compositor ended: exit code $rc"
    [ "$(tail -n 1 "$work/app.err")" = "$1" ] || fail "the compositor ended: standard error \"$(cat "$work/app.err")\""
}
# cleanly: the program ended (`rc` set) with 0 and a silent stderr.
cleanly() {
    [ "$rc" = 0 ] || fail "exit code $rc"
    [ ! -s "$work/app.err" ] || fail "standard error not empty"
}

case $mode in
sdl)
    # The canvas filling the 1024x768 output at 1.6, nearest pixel to the
    # upper left (see dos/tests/xvfb_scaling_test.sh), to the pixel; the
    # pointer's corner (below right of 1016,760) aside.
    canvas_shown() {
        convert "$work/expected.png" -define sample:offset=0.001 -sample '1024x768!' -crop 1016x760+0+0 +repage \
            png:"$work/filled.png" &&
            convert "$work/screen.png" -crop 1016x760+0+0 +repage png:"$work/canvas.png" &&
            [ "$(compare -metric AE "$work/canvas.png" "$work/filled.png" null: 2>&1)" = 0 ]
    }
    launch_sdl() {
        env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=wayland-zt SDL_AUDIODRIVER=dummy \
            "$program" "$work/expected.png" >"$work/keys.out" 2>"$work/app.err" &
        app=$!
        pids+=($app)
    }
    launch_sdl
    shown canvas_shown
    xdo key Escape
    press_until_ended "$app" Escape "after Esc"
    cleanly
    grep -qx 'key 1b' "$work/keys.out" || fail "Esc did not arrive as its key text"
    launch_sdl
    shown canvas_shown
    lost "keyecho: lost the display: the connection to it ended"
    ;;
qt)
    # The scene in black, the panel docked right, 1212 twips (81 px at 96 dpi) wide, full height.
    panel_shown() {
        [ "$(pixel 942 5)" = "srgb(0,0,0)" ] && [ "$(pixel 942 760)" = "srgb(0,0,0)" ] &&
            [ "$(pixel 943 5)" != "srgb(0,0,0)" ] && [ "$(pixel 943 760)" = "$(pixel 943 5)" ] &&
            [ "$(pixel 1015 400)" = "$(pixel 943 5)" ]
    }
    launch_qt() {
        env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-zt "$program" 2>"$work/app.err" &
        app=$!
        pids+=($app)
    }
    launch_qt
    shown panel_shown
    # The End button's mnemonic; a key that comes before weston has given the
    # program the keyboard goes nowhere, so it is pressed until the program ends.
    press_until_ended "$app" alt+e "after Alt+E"
    cleanly
    launch_qt
    shown panel_shown
    lost "The Wayland connection broke. Did the Wayland compositor die?"
    ;;
*) fail "unknown mode $mode" ;;
esac
echo PASS
