# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Sourced by the scripts that need an X server: a private Xvfb (DISPLAY set
# by start_xvfb), a window manager, a work folder, processes in `pids` ended
# on exit, and bounded waits that say what they waited for.
work=$(mktemp -d)
pids=()
cleanup() {
    local p
    # A stopped process (a test may stop the server) ends once continued.
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null && kill -CONT "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do  # 5 s each to end, then SIGKILL
        for _ in $(seq 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$p" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.out "$work"/*.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done >&2
    exit 1
}

# start_xvfb [COMMAND PREFIX...]: a 1920x1080 screen (or `xvfb_screen`,
# WIDTHxHEIGHTxDEPTH), the server's pid in `xvfb`; the prefix (taskset...) runs it.
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during the reset is refused ("could not connect to
# display"), which a test that starts one program after another would meet.
start_xvfb() {
    "$@" Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1920x1080x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.err" &
    xvfb=$!
    pids+=($xvfb)
    for _ in $(seq 400); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || fail "Xvfb did not start within 20 s"
    export DISPLAY=":$(cat "$work/display")"
}

# start_wm [COMMAND PREFIX...]: openbox, returned once it has started up and
# runs its start-up command (its root window property comes earlier, before
# it maps anything). An openbox whose connection the server reset at once
# ("Failed to open the display") is started again.
start_wm() {
    local wm=
    rm -f "$work/openbox.ready"
    for _ in $(seq 600); do
        if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
            "$@" openbox --startup "touch $work/openbox.ready" >>"$work/openbox.out" 2>&1 &
            wm=$!
            pids+=($wm)
        fi
        [ -e "$work/openbox.ready" ] && return 0
        sleep 0.05
    done
    fail "openbox did not start within 30 s"
}

# xdo ARGS...: xdotool, tried again when it fails (Xvfb now and then resets a
# connection made right after another one closed); each try has 10 s, as
# --sync waits for its window without a limit.
xdo() {
    for _ in 1 2 3 4 5; do timeout 10 xdotool "$@" && return 0; sleep 0.05; done
    fail "xdotool $* failed 5 times"
}

# await FILE PATTERN [SECONDS]: until FILE has a line matching PATTERN.
await() {
    local tries=$((${3:-20} * 20))
    for _ in $(seq "$tries"); do grep -q -- "$2" "$1" 2>/dev/null && return 0; sleep 0.05; done
    fail "no \"$2\" in $1 within ${3:-20} s"
}

# shows_picture EXPECTED WHAT WINDOW: the capture of WINDOW ("root": the
# screen) equals the PNG EXPECTED. A window manager's late exposure is
# repainted, so a difference is looked at again for a while before it counts.
shows_picture() {
    local differing
    for _ in $(seq 50); do
        for _ in 1 2 3 4 5; do import -window "$3" png:"$work/capture.png" && break; sleep 0.05; done
        differing=$(compare -metric AE "$work/capture.png" "$1" null: 2>&1 || true)
        [ "$differing" = 0 ] && return 0
        sleep 0.1
    done
    fail "$2 ($differing pixels differ)"
}

# await_geometry WINDOW SIZE WHAT: until the window is SIZE (WIDTHxHEIGHT),
# within 5 s.
await_geometry() {
    local size=
    for _ in $(seq 100); do
        size=$(xdo getwindowgeometry "$1" | sed -n 's/.*Geometry: //p')
        [ "$size" = "$2" ] && return 0
        sleep 0.05
    done
    fail "$3 is $size, not $2"
}

# find_window TITLE-REGEX [--onlyvisible]: prints the first matching window's
# id; fails (status 1, nothing printed) when there is none within 20 s.
find_window() {
    local id
    for _ in $(seq 400); do
        id=$(xdotool search "${@:2}" --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# ended PID SECONDS WHAT: waits up to SECONDS for the process to end and sets
# `rc` to its exit code; a process still there is killed and fails the test.
ended() {
    for _ in $(seq $(($2 * 20))); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$1" 2>/dev/null; then
        kill -KILL "$1" 2>/dev/null
        fail "$3: still running after $2 s"
    fi
    rc=0
    wait "$1" || rc=$?
}

# press_until_ended PID KEY WHAT: presses KEY once a second until the process
# has ended, at most 30 times, and sets `rc` as `ended` does. A zeltravdos key
# wait ends at a key-down after it began: a key that came while the program was
# between two waits is queued, and read once a later key-down ends a wait.
press_until_ended() {
    for _ in $(seq 30); do
        for _ in $(seq 20); do kill -0 "$1" 2>/dev/null || break 2; sleep 0.05; done
        xdo key "$2"
    done
    ended "$1" 1 "$3"
}
