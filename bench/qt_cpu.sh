#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# CPU time of the real zeltrav4 window under Xvfb with a window manager,
# maximised and animating at the start settings.  Usage: qt_cpu.sh ZELTRAV4 [SECONDS]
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
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$program" 2>/dev/null &
app=$!
pids+=($app)
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "zeltrav4 animating, maximised: %.1f %% of one core\n", (b - a) * 100 / hz / s }'
