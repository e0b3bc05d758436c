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
source "$(dirname "$0")/../../tests/x_session.sh"
start_xvfb

SDL_AUDIODRIVER=alsa ALSA_CARD=zeltrav_no_such_card "$program" 2>"$work/program.err" </dev/null &
app=$!
pids+=($app)
wid=$(find_window '^zeltravdos$' --onlyvisible) || fail "no window titled zeltravdos within 20 s"
xdo windowfocus --sync "$wid"
xdo key Escape
press_until_ended "$app" Escape "after Esc"
[ "$rc" = 0 ] || fail "exit code $rc"
[ "$(wc -l <"$work/program.err")" = 1 ] || fail "expected one line on stderr"
grep -qx 'zeltravdos: no sound device (.*): the beep will be silent' "$work/program.err" || fail "unexpected message"
echo "PASS: $(cat "$work/program.err")"
