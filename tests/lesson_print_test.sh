#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The lesson's pages on paper: printed by headless Chromium, every guide and
# worksheet of every language comes out on A4, each worksheet on one page.
# Usage: lesson_print_test.sh CHROMIUM PDFINFO LESSON_DIR
set -uo pipefail
chromium=$1 pdfinfo=$2 lesson=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 printed=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in "$lesson"/*/*.html; do
    name=$(basename "$(dirname "$page")")/$(basename "$page")
    pdf=$work/${name//\//-}.pdf
    # A profile of its own each time, nothing fetched; the sandbox needs a user other than root.
    sandbox=()
    [ "$(id -u)" != 0 ] || sandbox=(--no-sandbox)
    timeout 60 "$chromium" --headless --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --disable-dev-shm-usage "${sandbox[@]}" \
        --user-data-dir="$work/profile-${name//\//-}" --no-pdf-header-footer --print-to-pdf="$pdf" \
        "file://$(realpath "$page")" >"$work/chromium.log" 2>&1
    [ -s "$pdf" ] || { fail "$name: no PDF within 60 s: $(tail -3 "$work/chromium.log")"; continue; }
    printed=$((printed + 1))
    info=$("$pdfinfo" "$pdf")
    size=$(sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' <<<"$info")
    read -r width height <<<"$size"
    awk -v w="$width" -v h="$height" 'BEGIN {exit !(w > 594 && w < 597 && h > 840 && h < 843)}' ||
        fail "$name: pages of $size pt, not A4 (595 x 842)"
    count=$(sed -n 's/^Pages: *//p' <<<"$info")
    if [ "$(basename "$page")" = index.html ]; then
        [ "$count" -ge 1 ] || fail "$name: $count pages"
    else
        [ "$count" = 1 ] || fail "$name: a worksheet on $count pages, not one"
    fi
done
[ "$printed" -ge 4 ] || fail "only $printed of the lesson's pages printed"
[ "$failures" = 0 ] && echo "lesson print: $printed pages of the lesson on A4, each worksheet on one sheet"
exit $((failures > 0))
