# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Sourced by the measuring scripts: a private Xvfb for this script, its
# processes in `pids` ended on exit, CPU ticks of a process.
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

# Xvfb now and then resets a connection made right after another one closed:
# the X clients here try again.
xdo() { for _ in 1 2 3 4 5; do xdotool "$@" && return 0; sleep 0.05; done; return 1; }

# ticks PID: user and system CPU ticks of a process so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# share T0 T1 SECONDS LABEL: prints the CPU share between two tick counts.
share() {
    awk -v a="$1" -v b="$2" -v hz="$(getconf CLK_TCK)" -v s="$3" -v label="$4" \
        'BEGIN { printf "%s: %.1f %% of one core\n", label, (b - a) * 100 / hz / s }'
}
