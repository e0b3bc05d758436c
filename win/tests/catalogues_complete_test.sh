#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every .ts catalogue of zeltrav4 is complete for the sources as they are:
# lupdate run over them into a copy finds no text without its translation
# and none that the sources no longer have, and every translation keeps
# the %1, %2 of its text and the & of its key.  Usage: catalogues_complete_test.sh LUPDATE WIN_DIR
set -uo pipefail
lupdate=$1
win=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

shopt -s nullglob
catalogues=("$win"/i18n/zeltrav4_*.ts)
[ ${#catalogues[@]} -gt 0 ] || fail "no catalogue in $win/i18n"
for ts in "${catalogues[@]}"; do
    name=$(basename "$ts")
    mkdir -p "$work/i18n"
    cp "$ts" "$work/i18n/$name"
    # From the sources' folder, so that the locations come out as in the tree.
    if ! (cd "$win" && "$lupdate" -silent -I . -source-language nl scene app platform -ts "$work/i18n/$name") \
        >"$work/log" 2>&1; then
        fail "$name: lupdate failed: $(cat "$work/log")"
        continue
    fi
    for kind in unfinished vanished obsolete; do
        count=$(grep -c "type=\"$kind\"" "$work/i18n/$name")
        [ "$count" = 0 ] || fail "$name: $count $kind: $(grep -B3 "type=\"$kind\"" "$work/i18n/$name" | grep -o '<source>.*</source>' | head -3 | tr '\n' ' ')"
    done
    # The numbered places of each text in its translation.
    awk -v name="$name" '
        /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /<translation/ {
            translation = $0; sub(/.*<translation[^>]*>/, "", translation); sub(/<\/translation>.*/, "", translation)
            if ((index(source, "&amp;") > 0) != (index(translation, "&amp;") > 0)) {
                print "FAIL: " name ": \"" translation "\" and \"" source "\" differ in the & of a key"; bad = 1
            }
            for (n = 1; n <= 9; n++) {
                if ((index(source, "%" n) > 0) != (index(translation, "%" n) > 0)) {
                    print "FAIL: " name ": \"" translation "\" and \"" source "\" differ in %" n; bad = 1
                }
            }
        }
        END { exit bad }' "$ts" || failures=$((failures + 1))
done
if ((failures)); then exit 1; fi
echo "catalogues: ${#catalogues[@]} complete"
