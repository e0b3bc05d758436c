#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Under openbox on a private Xvfb screen: zeltrav4's window,
# restored from maximised, dragged by its corner towards 300x200, stops at
# its minimum size with the whole panel shown, pixel for pixel as before the
# drag. Usage: drag_corner_test.sh ZELTRAV4 [SHOT.png]
set -uo pipefail
zeltrav4=$1
shot=${2:-}
source "$(dirname "$0")/../../tests/x_session.sh"
unset QT_QPA_PLATFORM
start_xvfb
start_wm
grab() { for _ in 1 2 3 4 5; do import "$@" 2>/dev/null && return 0; sleep 0.05; done; return 1; }

"$zeltrav4" >"$work/app.out" 2>"$work/app.err" &
pids+=($!)
wid=$(find_window '^Zeltrav 2D/3D$' --onlyvisible) || fail "no zeltrav4 window shown within 20 s"
inner() { xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
maximised() { xprop -id "$wid" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
for _ in $(seq 100); do maximised && break; sleep 0.05; done
maximised || fail "the window did not start maximised"

# A double click on the title bar restores it; the window manager then has
# the hint (WM_NORMAL_HINTS) and the window its normal size.
xdo mousemove 600 8 click --repeat 2 --delay 80 1
for _ in $(seq 200); do ! maximised && xprop -id "$wid" WM_NORMAL_HINTS | grep -q 'minimum size' && break; sleep 0.05; done
maximised && fail "a double click on the title bar left the window maximised for 10 s"
hint=$(xprop -id "$wid" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
[ -n "$hint" ] || fail "the window gives the window manager no minimum size"
read -r minw minh <<<"$hint"

# The panel, the right 81 pixels of the inner area at 96 DPI: as shown before the drag.
panel=81
panelShot() {  # FILE: the panel's pixels, top minh rows, off the screen
    read -r x y w h <<<"$(inner)"
    grab -window root "$work/screen.png" || return 1
    convert "$work/screen.png" -crop "${panel}x${minh}+$((x + w - panel))+$y" +repage png:"$1"
}
face=0
for _ in $(seq 200); do  # until a cycle has shown the panel: the faces of End and >?
    panelShot "$work/before.png"
    face=$(convert "$work/before.png" -fill black +opaque 'rgb(255,255,192)' -fill white -opaque 'rgb(255,255,192)' \
        -format '%[fx:int(mean*w*h+0.5)]' info:)
    [ "$face" -gt 400 ] && break
    sleep 0.1
done
[ "$face" -gt 400 ] || fail "the panel with End and >? did not show ($face face pixels)"

# openbox resizes by Alt and the right button from the quarter nearest the
# corner, once the pointer has moved a little with the button down; the
# window follows the moves it sees after that one, down to its minimum size.
# drag_until X Y WHAT CONDITION: moves the pointer to and fro by a pixel at
# (X, Y) until CONDITION on the window's size (nw, nh) holds, 10 s at most.
drag_until() {
    local what=$3
    for i in $(seq 200); do
        xdo mousemove $(($1 - i % 2)) $(($2 - i % 2))
        read -r _ _ nw nh <<<"$(inner)"
        eval "$4" && return 0
        sleep 0.05
    done
    xdo mouseup 3 keyup alt
    fail "$what: the window stayed at ${nw}x${nh} for 10 s"
}
read -r x y w h <<<"$(inner)"
xdo mousemove $((x + w - 5)) $((y + h - 5)) keydown alt mousedown 3
drag_until $((x + w - 20)) $((y + h - 20)) "Alt and the right button dragged at the corner" '[ "$nw" -lt "$w" ]'
drag_until $((x + 300)) $((y + 200)) "the corner dragged towards 300x200" '[ "$nw" -le "$minw" ] && [ "$nh" -le "$minh" ]'
xdo mouseup 3 keyup alt
read -r x y w h <<<"$(inner)"
[ "$w" -eq "$minw" ] && [ "$h" -eq "$minh" ] || fail "the drag left the window at ${w}x${h}, not ${minw}x${minh}"

differing=
for _ in $(seq 200); do  # until the next cycle shows the panel again
    panelShot "$work/after.png"
    differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
    [ "$differing" = 0 ] && break
    sleep 0.1
done
if [ -n "$shot" ]; then convert "$work/screen.png" -crop "$((w + 40))x$((h + 60))+$((x - 20))+$((y - 40))" +repage "$shot"; fi
[ "$differing" = 0 ] || fail "the panel at ${w}x${h} differs from the panel before the drag in $differing pixels"
echo "minimum ${minw}x${minh}, dragged to ${w}x${h}, panel whole"
