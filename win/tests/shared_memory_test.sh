#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# zeltrav4's window picture in X shared memory or not, under Xvfb (which
# offers it): off unless ZELTRAV4_MITSHM asks for it; a QT_XCB_NO_MITSHM the
# user set, even empty, stays, and Qt reads any value as off. Each case
# looks at the process's mappings once its window shows the scene's purple,
# by which time Qt has made the segment it flushes from.
# Usage: shared_memory_test.sh ZELTRAV4
set -uo pipefail
program=$1
source "$(dirname "$0")/../../tests/x_session.sh"
unset QT_QPA_PLATFORM QT_XCB_NO_MITSHM ZELTRAV4_MITSHM
start_xvfb

# shows_scene WINDOW: until a capture of the window holds the purple of the scene,
# 600 tries at the most (a minute and more on a loaded machine).
shows_scene() {
    for _ in $(seq 600); do
        import -window "$1" png:"$work/window.png" 2>/dev/null &&
            convert "$work/window.png" -unique-colors txt:- 2>/dev/null | grep -i '#800080' >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# case EXPECTED SETTINGS...: zeltrav4 started with the environment SETTINGS
# maps a segment of shared memory ("shared") or none ("none").
case_of() {
    local expected=$1 wid found=none
    shift
    env "$@" "$program" >"$work/app.out" 2>"$work/app.err" </dev/null &
    local app=$!
    pids+=($app)
    wid=$(find_window '^Zeltrav 2D/3D$' --onlyvisible) || fail "$*: no zeltrav4 window shown within 20 s"
    shows_scene "$wid" || fail "$*: the window showed no scene within 60 s"
    grep -qE '/memfd:|SYSV' "/proc/$app/maps" && found=shared
    kill "$app"
    ended "$app" 10 "zeltrav4 with $*"
    [ "$found" = "$expected" ] || fail "$*: the window's picture in memory $found, not $expected"
}

case_of none DISPLAY="$DISPLAY"
case_of shared ZELTRAV4_MITSHM=1
case_of none ZELTRAV4_MITSHM=0
case_of none QT_XCB_NO_MITSHM= ZELTRAV4_MITSHM=1
case_of none QT_XCB_NO_MITSHM=0 ZELTRAV4_MITSHM=1
echo "shared memory: 5 cases passed"
