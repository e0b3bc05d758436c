#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# CPU time of the real zeltravdos window under Xvfb: while the legend page
# waits, and while the animation runs at the start settings.
# Usage: sdl_cpu.sh ZELTRAVDOS [SECONDS]
set -euo pipefail
program=$1
seconds=${2:-10}
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
# Xvfb now and then resets a connection made right after another one closed:
# X clients of the test try again.
xdo() { for _ in 1 2 3 4 5; do xdotool "$@" && return 0; sleep 0.05; done; return 1; }
find_window() { for _ in 1 2 3 4 5; do timeout 10 xdotool search --sync --name '^zeltravdos$' | head -n 1 && return 0; sleep 0.05; done; }
export SDL_AUDIODRIVER=dummy

started=$(date +%s.%N)
"$program" &
app=$!
pids+=($app)
wid=$(find_window)
echo "window after $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }') s (process start included)"
xdo windowfocus --sync "$wid"

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
measure() {  # LABEL
    sleep 1
    local t0 t1
    t0=$(ticks)
    sleep "$seconds"
    t1=$(ticks)
    awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v label="$1" \
        'BEGIN { printf "%s: %.1f %% of one core\n", label, (b - a) * 100 / hz / s }'
}
measure "legend page waiting"
xdo key F1
sleep 0.3
xdo key F1
measure "animation at the start settings"
xdo key Escape
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
