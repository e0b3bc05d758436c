#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Without a display zeltrav4 says so in one line and exits with code 1,
# whether no display is named, the one named does not answer, or its server
# answers but has no such screen.
set -uo pipefail
program=$1
source "$(dirname "$0")/../../tests/x_session.sh"
start_xvfb
err=$work/program.err
check() {  # LABEL, then the environment changes
    local label=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" 2>"$err" </dev/null
    local rc=$?
    [ "$rc" -eq 1 ] || { echo "FAIL ($label): exit code $rc, expected 1"; cat "$err"; exit 1; }
    [ "$(cat "$err")" = "zeltrav4: cannot open the display" ] || { echo "FAIL ($label):"; cat "$err"; exit 1; }
}
check "no display"
check "a display nobody serves" DISPLAY=:97
check "a screen the display lacks" DISPLAY="$DISPLAY.5"
echo PASS
