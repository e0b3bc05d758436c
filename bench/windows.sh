#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The real windows under their own Xvfb, with the audio driver SDL picks
# here by default: CPU share of one core and wakeups (voluntary context
# switches of all threads, per second) in every state that waits or
# animates; an animation's CPU with the X server's against a window that
# presents the same rectangles at the same times, the two taking turns; key
# or click to the changed picture in the X server; start-up to the first
# complete picture and resident memory against the least window of the same
# toolkit that shows as much, started the same way.
# Usage: windows.sh BENCH_BUILD_DIR ZELTRAVDOS ZELTRAV4 [SECONDS]
set -euo pipefail
bench=$1
zeltravdos=$2
zeltrav4=$3
seconds=${4:-10}
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/table.sh"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
probe="$bench/xprobe"
echo "SDL's audio driver here: $("$bench/presenting_sdl_window" audio || echo none)"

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
# turns PROGRAM_PID PROGRAM_WINDOW FLOOR_PID FLOOR_WINDOW: CPU (% of a core)
# of each with the X server's, and the program's wakeups, in four turns of
# $seconds / 2 each, the one measured on top, the other stopped meanwhile.
# Prints "PROGRAM FLOOR WAKEUPS PROGRAM_ALONE" (the last without the server's).
turns() {
    local program=0 alone=0 floor=0 wakes=0 turn pid window other t0 x0 w0 spent
    for turn in 1 2 3 4; do
        if [ $((turn % 2)) = 1 ]; then pid=$1 window=$2 other=$3; else pid=$3 window=$4 other=$1; fi
        kill -STOP "$other"
        kill -CONT "$pid"
        xdo windowraise "$window"
        sleep 1
        t0=$(cpu_ns "$pid")
        x0=$(cpu_ns "$xvfb")
        w0=$(wakeups "$pid")
        sleep "$((seconds / 2))"
        spent=$(( $(cpu_ns "$pid") - t0 + $(cpu_ns "$xvfb") - x0 ))
        if [ "$pid" = "$1" ]; then
            program=$((program + spent))
            alone=$((alone + $(cpu_ns "$pid") - t0))
            wakes=$((wakes + $(wakeups "$pid") - w0))
        else
            floor=$((floor + spent))
        fi
    done
    kill -CONT "$1" "$3"
    awk -v p="$program" -v f="$floor" -v w="$wakes" -v a="$alone" -v s="$seconds" \
        'BEGIN { printf "%.3f %.3f %.0f %.3f\n", p / 1e9 * 100 / s, f / 1e9 * 100 / s, w / s, a / 1e9 * 100 / s }'
}
# animation_rows PID WINDOW RECORDER LABEL FLOOR_LABEL FLOOR_NAME FLOOR_PROGRAM [ARGS...]:
# 4.5 s of the animating program's presents recorded (by the command
# RECORDER), then the program and the floor (started with the recording and
# the arguments) in turns (the program's own CPU share also in `cpu`).
animation_rows() {
    local pid=$1 window=$2 label=$4 floor_label=$5 floor_name=$6 floor both floor_cpu wakes
    "$3" >"$work/presents"
    shift 6
    "$1" "$work/presents" "${@:2}" &
    floor=$!
    pids+=("$floor")
    read -r both floor_cpu wakes cpu <<<"$(turns "$pid" "$window" "$floor" "$(window_of "$floor_name")")"
    kill "$floor"
    xdo windowactivate --sync "$window"
    row "$label, CPU with the X server's over $floor_label's" "$(awk -v a="$both" -v b="$floor_cpu" 'BEGIN { printf "%.3f", a / b }')" "x" 1.25
    row "$label, CPU with the X server's" "$both" "%" -
    row "$label, CPU" "$cpu" "%" -
    row "$floor_label, CPU with the X server's" "$floor_cpu" "%" -
    row "$label, wakeups" "$wakes" "/s" 130
}
window_of() { xdo search --sync --name "$1" | head -n 1; }  # NAME: the first window of that name
# starts NAME COLOUR PROGRAM FLOOR_NAME FLOOR: five starts of each in
# turn, one "ms kB floor_ms floor_kB" line a pair.
starts() {
    for _ in 1 2 3 4 5; do
        echo "$("$probe" start "$1" "$2" "$3" 2> >(grep -v 'the beep will be silent$' >&2)) $("$probe" start "$4" "$2" "$5" 2> >(grep -v '^ALSA lib' >&2))"
    done
}
# start_rows LABEL FLOOR_LABEL START_LIMIT MEMORY_LIMIT PAIRS: the quickest
# start of each (a busy machine only ever adds time to a start), and
# resident memory in the pair with the largest ratio.
start_rows() {
    local figures start memory ms base kb basekb
    figures=$(awk '
        NR == 1 || $1 < ms { ms = $1 } NR == 1 || $3 < base { base = $3 }
        NR == 1 || $2 / $4 > worst { worst = $2 / $4; kb = $2; basekb = $4 }
        END { printf "%.2f %.2f %s %s %s %s %s\n", ms / base, worst, ms, base, kb, basekb, NR }' <<<"$5")
    read -r start memory ms base kb basekb _ <<<"$figures"
    row "$1, start to first picture over $2's" "$start" "x" "$3"
    row "$1, resident memory over $2's, worst of five starts" "$memory" "x" "$4"
    echo "$1: start $ms ms ($2 $base ms), resident memory in the worst start $kb kB ($2 $basekb kB);" \
        "each start, ms kB against ms kB: $(tr '\n' ';' <<<"$5")"
}
# latency_rows LABEL "MEDIAN WORST"
latency_rows() {
    local median worst
    read -r median worst <<<"$2"
    row "$1, median" "$median" "ms" 3
    row "$1, worst" "$worst" "ms" 17
}

# The probe itself, against a window that answers a key exactly 20 ms later.
"$bench/known_delay_window" 20 &
pids+=($!)
xdo windowfocus --sync "$(window_of '^known delay$')"
read -r median _ <<<"$("$probe" latency 'known delay' 20 0 0 100 50 key:space)"
row "probe, a known 20 ms answer, median off by" "$(awk -v m="$median" 'BEGIN { d = m - 20; printf "%.2f", d < 0 ? -d : d }')" "ms" 2
kill "${pids[-1]}"

start_rows "zeltravdos" "an empty SDL window" 1.2 1.2 "$(starts zeltravdos ff5555 "$zeltravdos" empty "$bench/empty_sdl_window")"

start_wm
"$zeltravdos" &
dos=$!
pids+=("$dos")
wid=$(window_of '^zeltravdos$')
xdo windowfocus --sync "$wid"
measure "$dos" "zeltravdos, legend page waiting" 0.1 10
xdo key F1
sleep 0.3
xdo key F1
sleep 1
read -r width height <<<"$(xdo getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')"
# What reaches the window, as the X server sees it.
record_zeltravdos() { "$probe" record zeltravdos 4.5; }
animation_rows "$dos" "$wid" record_zeltravdos "zeltravdos, animating" "an SDL window presenting the same" '^presenting$' \
    "$bench/presenting_sdl_window" "$width" "$height"
window_cpu=$cpu
# The v/c figure of the top row, in the window at its doubled scale.
latency_rows "zeltravdos, + or - while animating to the picture" "$("$probe" latency zeltravdos 20 520 0 180 32 key:plus key:minus)"
xdo windowminimize --sync "$wid"
measure "$dos" "zeltravdos, minimised" 0.5 10
xdo windowactivate --sync "$wid"
# Covered whole by a maximised window that stands still.
"$bench/picture_qt_window" 2>/dev/null &
cover=$!
pids+=("$cover")
window_of '^picture$' >/dev/null
measure "$dos" "zeltravdos, covered by another window" 0.5 10
kill "$cover"
xdo windowactivate --sync "$wid"
xdo key x
measure "$dos" "zeltravdos, step-mode wait" 0.1 10
xdo key Escape
for _ in $(seq 100); do kill -0 "$dos" 2>/dev/null || break; sleep 0.05; done

start_rows "zeltrav4 maximised" "a window of a label and a picture" 1.15 1.1 \
    "$(starts 'Zeltrav 2D/3D' 800080 "$zeltrav4" picture "$bench/picture_qt_window")"
"$zeltrav4" 2>/dev/null &
win=$!
pids+=("$win")
wid=$(window_of '^Zeltrav 2D/3D$')
sleep 1
# The X server sees only the bounding box of each flush: what Qt puts comes
# from a window of the program's own.
record_zeltrav4() { "$bench/zeltrav4_presents" 4.5; }
animation_rows "$win" "$wid" record_zeltrav4 "zeltrav4, animating maximised 1920x1080" "a Qt window flushing the same" \
    '^flushing$' "$bench/flushing_qt_window"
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
# Minimised: the steps go on into the picture, nothing is shown.
measure "$win" "zeltrav4, minimised" 0.5 10

# zeltravdos full screen (Alt+Enter) at the fractional scales 2.25 on this
# 1920x1080 screen and 1.6 on a projector's 1024x768 (a server of its own),
# in the animating window's wakeup target, and its CPU against the window at
# scale 2 (a share of a core alone is no limit: the window's own is set
# against its floor): the scene and the pace are the same, the painting
# grows with the picture's area (1.27 times at most here).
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
    measure "$dos" "zeltravdos, animating full screen $1" - 130
    row "zeltravdos, animating full screen $1, CPU over the 1280x960 window's" \
        "$(awk -v a="$cpu" -v b="$window_cpu" 'BEGIN { printf "%.2f", a / b }')" "x" 1.5
    xdo key Escape
    for _ in $(seq 100); do kill -0 "$dos" 2>/dev/null || break; sleep 0.05; done
}
fullscreen_rows 1920x1080
xvfb_screen=1024x768x24 start_xvfb
start_wm
fullscreen_rows 1024x768
