#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Without a sound device the program says in one line that the beep will be
# silent, and runs: its window opens and Esc ends it with exit code 0.
# ALSA is pointed at a card that does not exist, on any machine.
# Usage: no_sound_test.sh ZELTRAVDOS
set -uo pipefail
program=$1
source "$(dirname "$0")/../../bench/xvfb_session.sh"
fail() { echo "FAIL: $*"; cat "$work/err"; exit 1; }

SDL_AUDIODRIVER=alsa ALSA_CARD=zeltrav_no_such_card "$program" 2>"$work/err" &
app=$!
pids+=($app)
wid=$(timeout 20 xdotool search --sync --name '^zeltravdos$' | head -n 1)
[ -n "$wid" ] || fail "no window titled zeltravdos within 20 s"
xdo windowfocus --sync "$wid"
xdo key Escape
for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app" 2>/dev/null && fail "still running 10 s after Esc"
wait "$app"
rc=$?
[ "$rc" = 0 ] || fail "exit code $rc"
[ "$(wc -l <"$work/err")" = 1 ] || fail "expected one line on stderr"
grep -qx 'zeltravdos: no sound device (.*): the beep will be silent' "$work/err" || fail "unexpected message"
echo "PASS: $(cat "$work/err")"
