#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Without a display zeltrav4 says so in one line, naming the displays it
# looked at, and exits with code 1: whether no display is named, the one
# named does not answer, or its server answers but has no such screen.
set -uo pipefail
program=$1
source "$(dirname "$0")/../../tests/x_session.sh"
start_xvfb
err=$work/program.err
mkdir -p "$work/run"
check() {  # MESSAGE, then the environment changes
    local message=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run" "$@" timeout 20 "$program" 2>"$err" </dev/null
    local rc=$?
    [ "$rc" -eq 1 ] || { echo "FAIL ($*): exit code $rc, expected 1"; cat "$err"; exit 1; }
    [ "$(cat "$err")" = "zeltrav4: cannot open the display: $message" ] || { echo "FAIL ($*):"; cat "$err"; exit 1; }
}
check "neither DISPLAY nor WAYLAND_DISPLAY is set"
check 'the X display ":97" named by DISPLAY could not be opened' DISPLAY=:97
check "the X display \"$DISPLAY.5\" named by DISPLAY has no screen 5" DISPLAY="$DISPLAY.5"
check 'the Wayland display "wayland-77" named by WAYLAND_DISPLAY could not be opened' WAYLAND_DISPLAY=wayland-77
check 'neither the X display ":97" named by DISPLAY nor the Wayland display "wayland-77" named by WAYLAND_DISPLAY could be opened' \
    DISPLAY=:97 WAYLAND_DISPLAY=wayland-77
check "the X display \"$DISPLAY.5\" named by DISPLAY has no screen 5, and the Wayland display \"wayland-77\" named by WAYLAND_DISPLAY could not be opened" \
    DISPLAY="$DISPLAY.5" WAYLAND_DISPLAY=wayland-77
# X asked for by name: Wayland is not looked at.
check "QT_QPA_PLATFORM asks for X and DISPLAY is not set" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-77
echo PASS
