#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Without a display the program says so in one line and exits with code 1.
set -uo pipefail
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 "$program" 2>"$err" </dev/null
rc=$?
[ "$rc" -eq 1 ] || { echo "FAIL: exit code $rc, expected 1"; cat "$err"; exit 1; }
[ "$(wc -l <"$err")" -eq 1 ] || { echo "FAIL: expected one line:"; cat "$err"; exit 1; }
grep -q '^zeltravdos: cannot open the display: ' "$err" || { echo "FAIL: unexpected message:"; cat "$err"; exit 1; }
echo "PASS: $(cat "$err")"
