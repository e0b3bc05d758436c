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
# A figure that the machine's load moves is the median of interleaved turns:
# starts of a program and its floor in PAIRS pairs, animations in ROUNDS
# rounds of a turn of the program and one of its floor, SECONDS each, and
# the waiting states over SECONDS; its row gives the range of the turns.
# Usage: windows.sh BENCH_BUILD_DIR ZELTRAVDOS ZELTRAV4 [SECONDS [ROUNDS [PAIRS]]]
set -euo pipefail
bench=$1
zeltravdos=$2
zeltrav4=$3
seconds=${4:-15}
rounds=${5:-6}
pairs=${6:-10}
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/table.sh"
# The programs in their default language, whatever this machine's: the
# windows are found by their Dutch titles.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
probe="$bench/xprobe"
echo "SDL's audio driver here: $("$bench/presenting_sdl_window" audio || echo none)"

wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
# sample PID: the process's CPU share (% of a core) in `cpu` and its wakeups
# a second in `wakes`, over the next $seconds.
sample() {
    sleep 1
    local t0 w0 t1 w1
    t0=$(cpu_ns "$1")
    w0=$(wakeups "$1")
    sleep "$seconds"
    t1=$(cpu_ns "$1")
    w1=$(wakeups "$1")
    cpu=$(awk -v a="$t0" -v b="$t1" -v s="$seconds" 'BEGIN { printf "%.3f", (b - a) / 1e9 * 100 / s }')
    wakes=$(awk -v a="$w0" -v b="$w1" -v s="$seconds" 'BEGIN { printf "%.0f", (b - a) / s }')
}
# settled PID WHAT: until the process spends no processor time for half a
# second and the threads Qt started to paint in parallel have ended (they
# end 30 s after their last use, each a wakeup of its own), within 60 s.
settled() {
    local before after
    after=$(cpu_ns "$1")
    for _ in $(seq 120); do
        before=$after
        sleep 0.5
        after=$(cpu_ns "$1")
        [ "$after" = "$before" ] && ! grep -qx 'Thread (pooled)' /proc/"$1"/task/*/comm 2>/dev/null && return 0
    done
    echo "windows.sh: $2 still ran after 60 s" >&2
    return 1
}
# measure PID NAME CPU_LIMIT WAKEUP_LIMIT: both figures of a sample as rows.
measure() {
    sample "$1"
    row "$2, CPU" "$cpu" "%" "$3"
    row "$2, wakeups" "$wakes" "/s" "$4"
}
# turns PROGRAM_PID PROGRAM_WINDOW FLOOR_PID FLOOR_WINDOW: $rounds rounds of a
# turn of $seconds of each, the one measured on top, the other stopped
# meanwhile, the program first in odd rounds and second in even ones, so
# that a load that grows or falls weighs on both alike. Prints one line a
# round: the program's CPU (% of a core) with the X server's, the floor's,
# the program's wakeups a second, the floor's, and the program's CPU alone.
turns() {
    local round pid window other t0 x0 w0 both alone wakes order
    for round in $(seq "$rounds"); do
        local line="" first="" second=""
        if [ $((round % 2)) = 1 ]; then order="$1 $3"; else order="$3 $1"; fi
        for pid in $order; do
            if [ "$pid" = "$1" ]; then window=$2 other=$3; else window=$4 other=$1; fi
            kill -STOP "$other"
            kill -CONT "$pid"
            xdo windowraise "$window"
            sleep 1
            t0=$(cpu_ns "$pid")
            x0=$(cpu_ns "$xvfb")
            w0=$(wakeups "$pid")
            sleep "$seconds"
            alone=$(( $(cpu_ns "$pid") - t0 ))
            both=$(( alone + $(cpu_ns "$xvfb") - x0 ))
            wakes=$(( $(wakeups "$pid") - w0 ))
            line="$(awk -v b="$both" -v a="$alone" -v w="$wakes" -v s="$seconds" \
                'BEGIN { printf "%.4f %.4f %.2f", b / 1e9 * 100 / s, a / 1e9 * 100 / s, w / s }')"
            if [ "$pid" = "$1" ]; then first=$line; else second=$line; fi
        done
        # program: both alone wakes, floor: both alone wakes
        awk '{ printf "%s %s %s %s %s\n", $1, $4, $3, $6, $2 }' <<<"$first $second"
    done
    kill -CONT "$1" "$3"
}
# column N LINES: the values of the Nth column.
column() { awk -v n="$1" '{ print $n }' <<<"$2"; }
# median_row METRIC UNIT LIMIT VALUES...: the median of the values, with their range.
median_row() {
    local m lo hi
    read -r m lo hi <<<"$(median_of "${@:4}")"
    row "$1" "$m" "$2" "$3" "$lo-$hi"
}
# animation_rows PID WINDOW RECORDER LABEL FLOOR_LABEL FLOOR_NAME WAKEUP_LIMIT FLOOR_PROGRAM [ARGS...]:
# 4.5 s of the animating program's presents recorded (by the command
# RECORDER), then the program and the floor (started with the recording and
# the arguments) in turns; WAKEUP_LIMIT "+N": the floor's wakeups plus N.
# The program's own CPU share (median) also in `cpu`.
animation_rows() {
    local pid=$1 window=$2 label=$4 floor_label=$5 floor_name=$6 wakeup_limit=$7 floor lines
    "$3" >"$work/presents"
    shift 7
    "$1" "$work/presents" "${@:2}" &
    floor=$!
    pids+=("$floor")
    lines=$(turns "$pid" "$window" "$floor" "$(window_of "$floor_name")")
    kill "$floor"
    xdo windowactivate --sync "$window"
    median_row "$label, CPU with the X server's over $floor_label's, median of $rounds rounds" x 1.25 \
        $(awk '{ printf "%.4f\n", $1 / $2 }' <<<"$lines")
    median_row "$label, CPU with the X server's" % - $(column 1 "$lines")
    median_row "$label, CPU" % - $(column 5 "$lines")
    median_row "$floor_label, CPU with the X server's" % - $(column 2 "$lines")
    median_row "$floor_label, wakeups" /s - $(column 4 "$lines")
    if [ "${wakeup_limit#+}" != "$wakeup_limit" ]; then
        wakeup_limit=$(awk -v f="$(median_of $(column 4 "$lines") | cut -d' ' -f1)" -v n="${wakeup_limit#+}" \
            'BEGIN { printf "%.0f", f + n }')
    fi
    median_row "$label, wakeups" /s "$wakeup_limit" $(column 3 "$lines")
    cpu=$(median_of $(column 5 "$lines") | cut -d' ' -f1)
}
window_of() { xdo search --sync --name "$1" | head -n 1; }  # NAME: the first window of that name
# starts NAME COLOUR PROGRAM FLOOR_NAME FLOOR: $pairs starts of each in
# turn, one "ms kB floor_ms floor_kB" line a pair (PROGRAM may be "env ...").
starts() {
    for _ in $(seq "$pairs"); do
        echo "$($probe start "$1" "$2" $3 2> >(grep -v 'the beep will be silent$' >&2)) $("$probe" start "$4" "$2" "$5" 2> >(grep -v '^ALSA lib' >&2))"
    done
}
# start_rows LABEL FLOOR_LABEL START_LIMIT MEMORY_LIMIT PAIRS: the median of
# the pairs' start ratios, and resident memory in the pair with the largest
# ratio. The program's median resident memory in `kb`.
start_rows() {
    local worst
    median_row "$1, start to first picture over $2's, median of $pairs interleaved pairs" x "$3" \
        $(awk '{ printf "%.4f\n", $1 / $3 }' <<<"$5")
    worst=$(awk 'NR == 1 || $2 / $4 > w { w = $2 / $4 } END { printf "%.3f", w }' <<<"$5")
    row "$1, resident memory over $2's, worst of $pairs starts" "$worst" x "$4"
    kb=$(median_of $(column 2 "$5") | cut -d' ' -f1)
    echo "$1 against $2, each start, ms kB against ms kB: $(tr '\n' ';' <<<"$5")"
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
measure "$dos" "zeltravdos, legend page waiting" 0.06 10
xdo key F1
sleep 0.3
xdo key F1
sleep 1
read -r width height <<<"$(xdo getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')"
# What reaches the window, as the X server sees it.
record_zeltravdos() { "$probe" record zeltravdos 4.5; }
animation_rows "$dos" "$wid" record_zeltravdos "zeltravdos, animating" "an SDL window presenting the same" '^presenting$' +5 \
    "$bench/presenting_sdl_window" "$width" "$height"
window_cpu=$cpu
# The v/c figure of the top row, in the window at its doubled scale.
latency_rows "zeltravdos, + or - while animating to the picture" "$("$probe" latency zeltravdos 20 520 0 180 32 key:plus key:minus)"
xdo windowminimize --sync "$wid"
measure "$dos" "zeltravdos, minimised" 0.15 6
xdo windowactivate --sync "$wid"
# Covered whole by a maximised window that stands still.
"$bench/picture_qt_window" 2>/dev/null &
cover=$!
pids+=("$cover")
window_of '^picture$' >/dev/null
measure "$dos" "zeltravdos, covered by another window" 0.15 6
kill "$cover"
xdo windowactivate --sync "$wid"
xdo key x
measure "$dos" "zeltravdos, step-mode wait" 0.02 2
xdo key Escape
for _ in $(seq 100); do kill -0 "$dos" 2>/dev/null || break; sleep 0.05; done

start_rows "zeltrav4 maximised" "a window of a label and a picture" 1.15 1.1 \
    "$(starts 'Zeltrav 2D/3D' 800080 "$zeltrav4" picture "$bench/picture_qt_window")"
kb_1080=$kb
"$zeltrav4" 2>/dev/null &
win=$!
pids+=("$win")
wid=$(window_of '^Zeltrav 2D/3D$')
sleep 1
# The X server sees only the bounding box of each flush: what Qt puts comes
# from a window of the program's own.
record_zeltrav4() { "$bench/zeltrav4_presents" 4.5; }
animation_rows "$win" "$wid" record_zeltrav4 "zeltrav4, animating maximised 1920x1080" "a Qt window flushing the same" \
    '^flushing$' 65 "$bench/flushing_qt_window"
# shared_memory_rows SIZE PID WINDOW: zeltrav4 with X shared memory
# (ZELTRAV4_MITSHM=1) against the one animating in WINDOW: resident memory
# at the start, and CPU with the X server's in turns, for information.
shared_memory_rows() {
    local shm shm_kb lines
    shm_kb=$(for _ in 1 2 3; do "$probe" start 'Zeltrav 2D/3D' 800080 env ZELTRAV4_MITSHM=1 "$zeltrav4" | cut -d' ' -f2; done)
    row "zeltrav4 with shared memory (ZELTRAV4_MITSHM=1), maximised $1, resident memory with it less without" \
        "$(awk -v a="$(median_of $shm_kb | cut -d' ' -f1)" -v b="$kb" 'BEGIN { printf "%.1f", (a - b) / 1024 }')" MB -
    env ZELTRAV4_MITSHM=1 "$zeltrav4" 2>/dev/null &
    shm=$!
    pids+=("$shm")
    sleep 1
    lines=$(rounds=3 turns "$shm" "$(xdo search --sync --pid "$shm" --name '^Zeltrav 2D/3D$' | head -n 1)" "$2" "$3")
    kill "$shm"
    median_row "zeltrav4 with shared memory, animating maximised $1, CPU with the X server's over without, median of 3 rounds" \
        x - $(awk '{ printf "%.4f\n", $1 / $2 }' <<<"$lines")
}
shared_memory_rows 1920x1080 "$win" "$wid"
width=$(xdo getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ { print $2 }')
panel=$((width - 81))  # the docked panel, 1212 twips at 15 twips a pixel
# The v/c scroll bar's arrows, then its label.
latency_rows "zeltrav4, a click on a v/c arrow to the picture" \
    "$("$probe" latency 'Zeltrav 2D/3D' 20 $((panel + 8)) 24 65 17 "click:$((panel + 67)):16" "click:$((panel + 13)):16")"
# Paused (P), with and then without its figures window (F2): nothing moves, so
# nothing should wake the process but the X server's own events.
xdo windowfocus --sync "$wid"
xdo key p
measure "$win" "zeltrav4, paused" 0 0
xdo key F2
window_of '^Getallen en legenda$' >/dev/null
xdo windowfocus --sync "$wid"
# The figures window's first paints and the focus's are part of opening it:
# measured once they are over.
settled "$win" "zeltrav4 with its figures window just opened"
measure "$win" "zeltrav4, paused with the figures window open" 0 0
xdo key p
xdo windowminimize --sync "$wid"
# Minimised: the steps go on into the picture, nothing is shown.
measure "$win" "zeltrav4, minimised" 0.1 9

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
    local shares="" wakeups_seen=""
    for _ in 1 2 3; do
        sample "$dos"
        shares+="$cpu "
        wakeups_seen+="$wakes "
    done
    median_row "zeltravdos, animating full screen $1, CPU" % - $shares
    median_row "zeltravdos, animating full screen $1, wakeups" /s 130 $wakeups_seen
    median_row "zeltravdos, animating full screen $1, CPU over the 1280x960 window's, median of 3" x 1.5 \
        $(for c in $shares; do awk -v a="$c" -v b="$window_cpu" 'BEGIN { printf "%.4f\n", a / b }'; done)
    xdo key Escape
    for _ in $(seq 100); do kill -0 "$dos" 2>/dev/null || break; sleep 0.05; done
}
fullscreen_rows 1920x1080
xvfb_screen=1024x768x24 start_xvfb
start_wm
fullscreen_rows 1024x768

# zeltrav4 on a 3840x2160 screen (a server of its own): resident memory
# grows with the window by its pictures (the scene's and Qt's backing store,
# 4 bytes a pixel each), and shared memory costs what it costs there.
xvfb_screen=3840x2160x24 start_xvfb
start_wm
kb=$(median_of $(for _ in 1 2 3; do "$probe" start 'Zeltrav 2D/3D' 800080 "$zeltrav4" | cut -d' ' -f2; done) | cut -d' ' -f1)
row "zeltrav4 maximised, resident memory's growth from a 1920x1080 to a 3840x2160 screen, a pixel" \
    "$(awk -v a="$kb" -v b="$kb_1080" 'BEGIN { printf "%.2f", (a - b) * 1024 / (3840 * 2160 - 1920 * 1080) }')" B 11
"$zeltrav4" 2>/dev/null &
win=$!
pids+=("$win")
wid=$(window_of '^Zeltrav 2D/3D$')
sleep 1
shared_memory_rows 3840x2160 "$win" "$wid"
kill "$win"
