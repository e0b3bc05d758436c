#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Without a display the program says so in one line, naming the displays
# that the environment names, and exits with code 1.
set -uo pipefail
program=$1
err=$(mktemp)
run=$(mktemp -d)
trap 'rm -rf "$err" "$run"' EXIT
check() {  # MESSAGE, then the environment changes
    local message=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$run" "$@" \
        timeout 20 "$program" 2>"$err" </dev/null
    local rc=$?
    [ "$rc" -eq 1 ] || { echo "FAIL ($*): exit code $rc, expected 1"; cat "$err"; exit 1; }
    [ "$(cat "$err")" = "zeltravdos: cannot open the display: $message" ] || { echo "FAIL ($*):"; cat "$err"; exit 1; }
}
check "neither DISPLAY nor WAYLAND_DISPLAY is set"
check 'the X display ":77" named by DISPLAY could not be opened' DISPLAY=:77
check 'the Wayland display "wayland-77" named by WAYLAND_DISPLAY could not be opened' WAYLAND_DISPLAY=wayland-77
check 'neither the X display ":77" named by DISPLAY nor the Wayland display "wayland-77" named by WAYLAND_DISPLAY could be opened' \
    DISPLAY=:77 WAYLAND_DISPLAY=wayland-77
echo PASS
