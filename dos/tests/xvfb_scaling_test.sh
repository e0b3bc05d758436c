#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The real SDL window under Xvfb with openbox on a screen of SIZE: full
# screen (Alt+Enter) fills it at the largest 4:3 size, and a resized window
# too; with --whole-pixels full screen keeps the largest whole factor, in
# keyecho and in zeltravdos itself (its legend page at the factor, and
# filling the screen without the option). Each time keyecho's capture of
# the screen must be, to the pixel, the canvas sampled
# nearest to the upper left (source pixel floor(x * 640 / width), which gives
# every canvas pixel floor(s) or ceil(s) screen pixels) and centred in black.
# ImageMagick's -sample takes (x + offset - epsilon) * 640 / width: an offset
# of 0.001 % gives the floor without the epsilon's step back at whole quotients.
# Usage: xvfb_scaling_test.sh KEYECHO ZELTRAVDOS HEADLESS SIZE (1024x768, 1920x1080)
set -euo pipefail
keyecho=$1 zeltravdos=$2 headless=$3 screen=$4
xvfb_screen=${screen}x24
source "$(dirname "$0")/../../tests/x_session.sh"
start_xvfb
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
start_wm
sw=${screen%x*} sh=${screen#*x}

# expect NAME W H PW PH: the picture NAME.png sampled to PW x PH in the middle
# of a black W x H (an odd margin's extra pixel right and below), as expected-NAME.png.
expect() {
    convert -size "$2x$3" xc:black \( "$work/$1.png" -define sample:offset=0.001 -sample "$4x$5!" \) \
        -geometry +$((($2 - $4) / 2))+$((($3 - $5) / 2)) -composite png:"$work/expected-$1.png"
}

# run NAME PW PH [OPTION...]: keyecho full screen shows its picture at PW x PH.
run() {
    local name=$1 pw=$2 ph=$3
    "$keyecho" "${@:4}" "$work/$name.png" >"$work/$name.out" 2>"$work/$name.err" &
    app=$!
    pids+=($app)
    await "$work/$name.out" '^ready$'
    wid=$(find_window '^zeltravdos$' --onlyvisible) || fail "no window titled zeltravdos"
    xdo windowfocus --sync "$wid"
    xdo key --delay 40 alt+Return
    await "$work/$name.out" "^shown ${sw}x${sh}\$"
    expect "$name" "$sw" "$sh" "$pw" "$ph"
    shows_picture "$work/expected-$name.png" "full screen ${*:4} on $screen is not the canvas at ${pw}x${ph}" root
}

# Full screen fills the height: 1.6 on 1024x768, 2.25 on 1920x1080.
ph=$sh pw=$(((sh * 4 + 1) / 3))
run fill "$pw" "$ph"
# A resized window fills its width or its height.
xdo windowfocus --sync "$wid"
xdo key --delay 40 alt+Return
xdo windowsize "$wid" 900 700
await "$work/fill.out" '^shown 900x700$'
expect fill 900 700 900 675
shows_picture "$work/expected-fill.png" "a 900x700 window does not show the canvas at 900x675" "$wid"
xdo key Escape
press_until_ended "$app" shift "keyecho after Escape"
[ "$rc" = 0 ] || fail "keyecho ended with exit code $rc"

# Whole factors only: 1 on 1024x768, 2 on 1920x1080, letterboxed.
factor=$((sw / 640 < sh / 480 ? sw / 640 : sh / 480))
run whole $((640 * factor)) $((480 * factor)) --whole-pixels
xdo key Escape
press_until_ended "$app" shift "keyecho --whole-pixels after Escape"
[ "$rc" = 0 ] || fail "keyecho --whole-pixels ended with exit code $rc"

# legend_shown PW PH [OPTION...]: zeltravdos full screen shows its legend
# page at PW x PH: the box of the screen's non-black pixels is that of the
# runner's legend page sampled so (the blinking prompt is non-black in both
# its colours). Full screen by Alt+Enter, or from the start with --volledig 1.
legend_shown() {
    local pw=$1 ph=$2 box= want
    printf 'shot %s\n' "$work/legend.png" | "$headless" - >/dev/null 2>"$work/legend.err" ||
        fail "the runner made no legend page"
    expect legend "$sw" "$sh" "$pw" "$ph"
    want=$(convert "$work/expected-legend.png" -trim -format '%wx%h%O' info:)
    "$zeltravdos" "${@:3}" >"$work/dos.out" 2>"$work/dos.err" &
    app=$!
    pids+=($app)
    wid=$(find_window '^zeltravdos$' --onlyvisible) || fail "no zeltravdos window"
    xdo windowfocus --sync "$wid"
    [ "${3:-}" = --volledig ] || xdo key --delay 40 alt+Return
    await_geometry "$wid" "$screen" "zeltravdos ${*:3} full screen"
    for _ in $(seq 50); do  # until the picture fills the new size
        import -window root png:"$work/screen.png"
        box=$(convert "$work/screen.png" -trim -format '%wx%h%O' info:)
        [ "$box" = "$want" ] && break
        sleep 0.1
    done
    [ "$box" = "$want" ] || fail "zeltravdos ${*:3} full screen shows its legend page at $box, not at $want (${pw}x${ph})"
    xdo key Escape
    ended "$app" 20 "zeltravdos ${*:3} after Escape"
}
legend_shown $((640 * factor)) $((480 * factor)) --whole-pixels
legend_shown "$pw" "$ph"
legend_shown "$pw" "$ph" --volledig 1
echo "PASS"
