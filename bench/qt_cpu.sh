#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# CPU time of the real zeltrav4 window under Xvfb with a window manager,
# maximised and animating at the start settings.  Usage: qt_cpu.sh ZELTRAV4 [SECONDS]
set -euo pipefail
program=$1
seconds=${2:-10}
source "$(dirname "$0")/xvfb_session.sh"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$program" 2>/dev/null &
app=$!
pids+=($app)
sleep 2
t0=$(ticks "$app")
sleep "$seconds"
t1=$(ticks "$app")
share "$t0" "$t1" "$seconds" "zeltrav4, animating maximised"
