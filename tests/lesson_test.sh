#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The lesson guide's pictures are what their script makes, byte for byte;
# each picture's settings are its step's command line and link in both
# languages; every picture the pages show is there.
# Usage: lesson_test.sh ZELTRAVDOS_HEADLESS LESSON_DIR
set -uo pipefail
headless=$1
lesson=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

bash "$lesson/make-pictures" "$headless" "$work/pictures" || fail "make-pictures failed"
made=$(cd "$work/pictures" && ls)
committed=$(cd "$lesson/pictures" && ls)
[ "$made" = "$committed" ] || fail "the script makes \"$made\", the tree holds \"$committed\""
for name in $made; do
    cmp -s "$work/pictures/$name" "$lesson/pictures/$name" ||
        fail "$name differs from what make-pictures makes: run make docs"
done

guides=("$lesson/nl/index.html" "$lesson/en/index.html")
while read -r _ name _ settings; do
    query=$(sed -E 's/--([a-z]+) ([^ ]+)/\1=\2/g; s/ /\&amp;/g' <<<"$settings")
    for guide in "${guides[@]}"; do
        grep -qF "<pre>zeltravdos $settings" "$guide" || fail "$(basename "$(dirname "$guide")"): no step runs zeltravdos $settings ($name)"
        grep -qF "<a href=\"../../?$query\">" "$guide" || fail "$(basename "$(dirname "$guide")"): no link ?$query ($name)"
        grep -qF "src=\"../pictures/$name.png\"" "$guide" || fail "$(basename "$(dirname "$guide")"): $name.png not shown"
    done
done < <(grep -E '^picture ' "$lesson/make-pictures")

for page in "$lesson"/*/*.html; do
    for src in $(grep -o 'src="[^"]*"' "$page" | sed 's/src="//; s/"$//'); do
        [ -f "$(dirname "$page")/$src" ] || fail "$page shows $src, which is missing"
    done
done

[ "$failures" = 0 ] && echo "lesson: pictures and steps agree"
exit $((failures > 0))
