#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The verdict of `make bench`'s table on planted rows, without running a
# benchmark: every target met passes; one missed target, a figure above a
# limit of 0, or a table without targets fails; the whole table is printed
# either way; rows without a target never decide; medians take the middle.
# Usage: table_test.sh
set -uo pipefail
source "$(dirname "$0")/table.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checks=0 failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
checked() { checks=$((checks + 1)); }

# verdict EXPECTED_STATUS NAME ROWS...: print_table's exit status on those rows.
verdict() {
    local expected=$1 name=$2 status
    shift 2
    printf '%s\n' "$@" >"$work/rows"
    print_table "$work/rows" >"$work/table"
    status=$?
    checked
    [ "$status" = "$expected" ] || fail "$name: exit status $status, not $expected"
    checked
    [ "$(grep -c '^| ' "$work/table")" = $(($# + 1)) ] || fail "$name: not every row printed: $(cat "$work/table")"
}
tab=$'\t'
met="start${tab}1.1${tab}x${tab}1.15${tab}1.05-1.14"
missed="animating${tab}1.31${tab}x${tab}1.3${tab}1.2-1.4"
info="CPU alone${tab}2.5${tab}%${tab}-${tab}"
verdict 0 "all met" "$met" "$info" "paused${tab}0${tab}%${tab}0${tab}"
verdict 1 "one missed among met" "$met" "$missed" "$info"
verdict 1 "above a limit of 0" "$met" "paused${tab}0.001${tab}%${tab}0${tab}"
verdict 1 "no target at all" "$info"
verdict 0 "a figure without a target never decides" "$met" "huge${tab}1e9${tab}x${tab}-${tab}"
printf '%s\n' "$met" "$missed" >"$work/rows"
print_table "$work/rows" >"$work/table"
checked
grep -q '^1 of 2 targets met$' "$work/table" || fail "the count of targets met"
checked
grep -qF '| animating | 1.31 x | 1.2-1.4 x | <= 1.3 x | 1.01 | NO |' "$work/table" || fail "the missed row's spread, ratio and verdict"

for c in "1|1 1 1" "3 1 2|2 1 3" "4 1 3 2|2.5 1 4" "0.5 0.25 8 1 2 4|1.5 0.25 8"; do
    checked
    [ "$(median_of ${c%|*})" = "${c#*|}" ] || fail "median_of ${c%|*}: $(median_of ${c%|*}), not ${c#*|}"
done
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" = 0 ]
