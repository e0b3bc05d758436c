#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The lesson starts of the desktop entries take settings their program
# accepts: zeltravdos's run in the headless runner, but for the window's own
# (--volledig), which zeltravdos itself takes as far as the display;
# zeltrav4's get as far as the display (which is checked after the settings).
# Usage: desktop_actions_test.sh APPLICATIONS_DIR ZELTRAVDOS_HEADLESS ZELTRAV4 ZELTRAVDOS
set -uo pipefail
applications=$1 headless=$2 zeltrav4=$3 zeltravdos=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
failures=0 actions=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for entry in "$applications"/*.desktop; do
    while read -r program args; do
        actions=$((actions + 1))
        case $program in
            zeltravdos)
                # shellcheck disable=SC2086
                out=$(printf 'polls 1\n' | "$headless" ${args//--volledig [01]/} - 2>&1) ||
                    fail "$(basename "$entry"): zeltravdos $args: $out"
                if [[ $args == *--volledig* ]]; then
                    # shellcheck disable=SC2086
                    out=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy \
                        timeout 20 "$zeltravdos" $args 2>&1 </dev/null)
                    [[ $out == *"zeltravdos: cannot open the display"* ]] || fail "$(basename "$entry"): zeltravdos $args: $out"
                fi ;;
            zeltrav4)
                # shellcheck disable=SC2086
                out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run" \
                    timeout 20 "$zeltrav4" $args 2>&1 </dev/null)
                [[ $out == "zeltrav4: cannot open the display"* ]] || fail "$(basename "$entry"): zeltrav4 $args: $out" ;;
            *) fail "$(basename "$entry"): an action starts $program" ;;
        esac
    done < <(awk '/^\[Desktop Action /{a=1} a && /^Exec=/{sub(/^Exec=/, ""); print}' "$entry")
done
[ "$actions" -ge 4 ] || fail "only $actions lesson starts"
[ "$failures" = 0 ] && echo "desktop actions: $actions lesson starts accepted"
exit $((failures > 0))
