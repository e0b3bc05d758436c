#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Each translated manual page is its English page in another language: the
# same header, as many sections with as many items each, the same options
# at the heads of its items and named in its text, and the environment's
# example in its own language. The English pages are the table's rows, the
# languages its columns.
# Usage: man_translations_test.sh MAN_DIR
set -uo pipefail
man=$1
# The languages: the folders beside the English pages.
languages=()
for folder in "$man"/*/; do languages+=("$(basename "$folder")"); done
failures=0 pairs=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The items of each section: one line a section, its number of .TP.
items() { awk '/^\.SH/ {if (n++) print count; count = 0} /^\.TP/ {count++} END {print count}' "$1"; }
# The options at the heads of the items (the line after .TP), in order.
heads() { awk 'tp {print; tp = 0} /^\.TP/ {tp = 1}' "$1" | grep -o '\\-\\-[a-z][a-z-]*' | sed 's/\\//g'; }
# Every option the page names, once each.
named() { grep -o '\\-\\-[a-z][a-z\\-]*[a-z]' "$1" | sed 's/\\//g' | sort -u; }
header() { sed -n 's/^\.TH \([^ ]* [0-9]* "[^"]*" "[^"]*"\).*/\1/p' "$1"; }
name_line() { awk 'on {print $1, $2; exit} /^\.SH/ {on = 1}' "$1"; }

for english in "$man"/*.1; do
    page=$(basename "$english")
    for language in "${languages[@]}"; do
        translated=$man/$language/$page
        [ -f "$translated" ] || { fail "$language: no $page"; continue; }
        pairs=$((pairs + 1))
        for part in header items heads named name_line; do
            diff <("$part" "$english") <("$part" "$translated") >/dev/null ||
                fail "$language/$page: its $part differ from the English page's: $(diff <("$part" "$english") <("$part" "$translated") | grep '^[<>]' | tr '\n' ' ')"
        done
        grep -q "LANGUAGE=$language" "$translated" || fail "$language/$page: no example of LANGUAGE=$language"
        head -n 1 "$translated" | grep -qx '\.\\" -\*- coding: UTF-8 -\*-' ||
            fail "$language/$page: its first line does not declare UTF-8 for man"
    done
done
for translated in "$man"/*/*.1; do
    [ -f "$man/$(basename "$translated")" ] || fail "$translated translates no English page"
done
[ "$pairs" -ge 6 ] || fail "only $pairs translated pages, in ${languages[*]}"
[ "$failures" = 0 ] && echo "manual pages: $pairs translations with the sections and options of their English pages"
exit $((failures > 0))
