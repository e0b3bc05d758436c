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
source "$(dirname "$0")/xvfb_session.sh"
find_window() { for _ in 1 2 3 4 5; do timeout 10 xdotool search --sync --name '^zeltravdos$' | head -n 1 && return 0; sleep 0.05; done; }
export SDL_AUDIODRIVER=dummy

"$program" &
app=$!
pids+=($app)
wid=$(find_window)
xdo windowfocus --sync "$wid"

measure() {  # LABEL
    sleep 1
    local t0 t1
    t0=$(ticks "$app")
    sleep "$seconds"
    t1=$(ticks "$app")
    share "$t0" "$t1" "$seconds" "$1"
}
measure "zeltravdos, legend page waiting"
xdo key F1
sleep 0.3
xdo key F1
measure "zeltravdos, animation at the start settings"
xdo key Escape
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
