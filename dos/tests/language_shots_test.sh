#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The screens in every language beside Dutch, pixel for pixel against
# pictures looked at by eye: both text pages, the status rows at a few
# settings, the time range and the step message; the language chosen from
# the environment as a desktop program chooses it, also from a locale that
# is not generated.
# Usage: language_shots_test.sh RUNNER EXPECTED_DIR [OUT_DIR]
# With OUT_DIR the shots are kept there, to be looked at or taken as new
# expected pictures.
set -uo pipefail
runner=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${3:-$work}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Each language, and other ways of naming it (separated by "|") that give
# the same screen.
languages=(en de fr)
declare -A namings=(
    [en]='LC_ALL=en_GB.UTF-8|LANGUAGE=it:en_US LANG=C|LANG=en_AU.ISO-8859-1'
    [de]='LANG=de_DE.UTF-8|LANGUAGE=it:de_AT:fr LANG=C|LC_MESSAGES=de_CH LANG=en_US'
    [fr]='LANG=fr_FR.UTF-8|LANGUAGE=pt:fr_CA LANG=de_DE|LC_ALL=fr_BE@euro LANG=en_GB'
)

start='key F1\npolls 1\nkey F1\npolls 1\n'
# keys K...: each key pressed and read by the next frame.
keys() { for k in "$@"; do printf 'key %s\\npolls 1\\n' "$k"; done; }

# shot NAME ENVIRONMENT SCRIPT: the script's last picture against NAME.png.
shot() {
    local name=$1 environment=$2 script=$3 file="$out/$1.png"
    [[ $name == *'~'* ]] && file="$work/$name.png"
    if ! printf '%b' "${script}shot $file\n" | env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment \
        "$runner" - >/dev/null 2>"$work/err"; then
        fail "$name: the runner failed: $(cat "$work/err")"
        return
    fi
    local reference="$expected/${name%%~*}.png" differing
    differing=$(compare -metric AE "$file" "$reference" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "$name ($environment): $differing pixels differ from $reference"
}

for l in "${languages[@]}"; do
    shot "$l-legend" "LANGUAGE=$l" ''
    shot "$l-controls" "LANGUAGE=$l" 'key F1\npolls 1\n'
    shot "$l-cycle" "LANGUAGE=$l" "${start}polls 600\n"
    # The moving frame's time range, 2D, both flags on, v/c 0.15, SlowLite 1500.
    shot "$l-moving-2d" "LANGUAGE=$l" "${start}$(keys + + + Space 0 . Enter '*')polls 400\n"
    # v/c -0.15, SlowLite 667, the y axis turned and shortened.
    shot "$l-negative" "LANGUAGE=$l" "${start}$(keys - - - Left Left Down /)polls 300\n"
    shot "$l-step" "LANGUAGE=$l" "${start}polls 200\nkey a\npolls 1\n"
    # The same screen however the language is named.
    IFS='|' read -ra others <<<"${namings[$l]}"
    for i in "${!others[@]}"; do shot "$l-cycle~$i" "${others[$i]}" "${start}polls 600\n"; done
done

# Dutch stays wherever no other language is asked for: the same picture as
# under C, which the Dutch tests check, and none of the others.
dutch() {
    printf '%b' "${start}polls 600\nshot $2\n" | env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $1 \
        "$runner" - >/dev/null 2>&1 || fail "Dutch under \"$1\": the runner failed"
}
dutch LANG=C "$work/nl-c.png"
for l in "${languages[@]}"; do
    differing=$(compare -metric AE "$work/nl-c.png" "$expected/$l-cycle.png" null: 2>&1) || true
    [ "$differing" != 0 ] || fail "under LANG=C the screen is the $l one"
done
for environment in 'LANGUAGE=nl:en LANG=en_US.UTF-8' 'LANG=it_IT.UTF-8' 'LC_ALL=POSIX LANG=fr_FR' 'LANGUAGE=nl_BE:de' ''; do
    dutch "$environment" "$work/nl.png"
    differing=$(compare -metric AE "$work/nl.png" "$work/nl-c.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "under \"$environment\" $differing pixels differ from the Dutch screen"
done

if ((failures)); then exit 1; fi
echo "language shots: all as expected in ${languages[*]}"
