#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The real windows under their own Xvfb: CPU share of one core and wakeups
# (voluntary context switches of all threads, per second) in every state that
# waits or animates; key or click to the changed picture in the X server;
# start-up to the first complete picture and resident memory, each against
# an empty window of the same toolkit and size started the same way.
# Usage: windows.sh BENCH_BUILD_DIR ZELTRAVDOS ZELTRAV4 [SECONDS]
set -euo pipefail
bench=$1
zeltravdos=$2
zeltrav4=$3
seconds=${4:-10}
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/table.sh"
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
probe="$bench/xprobe"

wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
# measure PID NAME CPU_LIMIT WAKEUP_LIMIT: both figures over the next $seconds
# (the CPU share also in `cpu`).
measure() {
    sleep 1
    local t0 w0 t1 w1
    t0=$(cpu_ns "$1")
    w0=$(wakeups "$1")
    sleep "$seconds"
    t1=$(cpu_ns "$1")
    w1=$(wakeups "$1")
    cpu=$(awk -v a="$t0" -v b="$t1" -v s="$seconds" 'BEGIN { printf "%.3f", (b - a) / 1e9 * 100 / s }')
    row "$2, CPU" "$cpu" "%" "$3"
    row "$2, wakeups" "$(awk -v a="$w0" -v b="$w1" -v s="$seconds" 'BEGIN { printf "%.0f", (b - a) / s }')" "/s" "$4"
}
window_of() { xdo search --sync --name "$1" | head -n 1; }  # NAME: the first window of that name
# best_start NAME COLOUR COMMAND...: the quickest of five starts, "ms kB"; a
# busy machine only ever adds time to a start.
best_start() {
    for _ in 1 2 3 4 5; do "$probe" start "$@"; done | sort -n | sed -n 1p
}
# start_rows LABEL PROGRAM_FIGURES BASELINE_FIGURES
start_rows() {
    read -r ms kb <<<"$2"
    read -r base_ms base_kb <<<"$3"
    row "$1, start to first picture over an empty window's" "$(awk -v a="$ms" -v b="$base_ms" 'BEGIN { printf "%.2f", a / b }')" "x" 1.2
    row "$1, resident memory over an empty window's" "$(awk -v a="$kb" -v b="$base_kb" 'BEGIN { printf "%.2f", a / b }')" "x" 1.2
    echo "$1: start $ms ms (empty window $base_ms ms), resident $kb kB (empty window $base_kb kB)"
}
# latency_rows LABEL "MEDIAN WORST"
latency_rows() {
    read -r median worst <<<"$2"
    row "$1, median" "$median" "ms" 3
    row "$1, worst" "$worst" "ms" 17
}

start_rows "zeltravdos" "$(best_start zeltravdos ff5555 "$zeltravdos")" \
    "$(best_start empty ff5555 "$bench/empty_sdl_window")"

"$zeltravdos" &
dos=$!
pids+=("$dos")
wid=$(window_of '^zeltravdos$')
xdo windowfocus --sync "$wid"
measure "$dos" "zeltravdos, legend page waiting" 0.1 10
xdo key F1
sleep 0.3
xdo key F1
measure "$dos" "zeltravdos, animating" 1 130
window_cpu=$cpu
# The v/c figure of the top row, in the window at its doubled scale.
latency_rows "zeltravdos, + or - while animating to the picture" "$("$probe" latency zeltravdos 20 520 0 180 32 key:plus key:minus)"
xdo key x
measure "$dos" "zeltravdos, step-mode wait" 0.1 10
xdo key Escape
for _ in $(seq 100); do kill -0 "$dos" 2>/dev/null || break; sleep 0.05; done

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
start_rows "zeltrav4 maximised" "$(best_start 'Zeltrav 2D/3D' 800080 "$zeltrav4")" \
    "$(best_start empty 800080 "$bench/empty_qt_window")"
"$zeltrav4" 2>/dev/null &
win=$!
pids+=("$win")
wid=$(window_of '^Zeltrav 2D/3D$')
sleep 1
measure "$win" "zeltrav4, animating maximised 1920x1080" 2 130
width=$(xdo getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ { print $2 }')
panel=$((width - 81))  # the docked panel, 1212 twips at 15 twips a pixel
# The v/c scroll bar's arrows, then its label.
latency_rows "zeltrav4, a click on a v/c arrow to the picture" \
    "$("$probe" latency 'Zeltrav 2D/3D' 20 $((panel + 8)) 24 65 17 "click:$((panel + 67)):16" "click:$((panel + 13)):16")"
# Paused (P), with and then without its figures window (F2): nothing moves, so
# nothing should wake the process but the X server's own events.
xdo windowfocus --sync "$wid"
xdo key p
measure "$win" "zeltrav4, paused" 0.1 10
xdo key F2
sleep 0.5
xdo windowfocus --sync "$wid"
measure "$win" "zeltrav4, paused with the figures window open" 0.1 10
xdo key p
xdo windowminimize --sync "$wid"
# No figure of the issue's: the steps go on into the picture, nothing is shown.
measure "$win" "zeltrav4, minimised" 0.5 10

# zeltravdos full screen (Alt+Enter) at the fractional scales 2.25 on this
# 1920x1080 screen and 1.6 on a projector's 1024x768 (a server of its own),
# in the animating window's targets, and against the window at scale 2: the
# scene and the pace are the same, the painting grows with the picture's
# area (1.27 times at most here).
kill "$win" 2>/dev/null || true
# fullscreen_rows SIZE: animates zeltravdos full screen on the current display.
fullscreen_rows() {
    "$zeltravdos" &
    dos=$!
    pids+=("$dos")
    wid=$(window_of '^zeltravdos$')
    xdo windowfocus --sync "$wid"
    xdo key F1
    sleep 0.3
    xdo key F1
    xdo key alt+Return
    await_geometry "$wid" "$1" "zeltravdos full screen"
    measure "$dos" "zeltravdos, animating full screen $1" 1 130
    row "zeltravdos, animating full screen $1, CPU over the 1280x960 window's" \
        "$(awk -v a="$cpu" -v b="$window_cpu" 'BEGIN { printf "%.2f", a / b }')" "x" 1.5
    xdo key Escape
    for _ in $(seq 100); do kill -0 "$dos" 2>/dev/null || break; sleep 0.05; done
}
fullscreen_rows 1920x1080
xvfb_screen=1024x768x24 start_xvfb
start_wm
fullscreen_rows 1024x768
