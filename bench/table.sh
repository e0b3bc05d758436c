# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Sourced by the measuring scripts: each figure becomes one row of the table
# that `make bench` prints at its end. Rows go to $ZELTRAV_BENCH_ROWS (one
# file for the whole run), or to standard output when it is not set.

# row METRIC FIGURE UNIT LIMIT [SPREAD]: a figure whose target is
# FIGURE <= LIMIT (LIMIT "-": no target); SPREAD, "LOW-HIGH", the range of
# the turns a median figure was taken from.
row() {
    local line
    line=$(printf '%s\t%s\t%s\t%s\t%s' "$1" "$2" "$3" "$4" "${5:-}")
    if [ -n "${ZELTRAV_BENCH_ROWS:-}" ]; then
        echo "$line" >>"$ZELTRAV_BENCH_ROWS"
    else
        echo "$line"
    fi
}

# median_of VALUES...: the median (the mean of the middle two of an even
# count) and the range, as "MEDIAN LOW HIGH".
median_of() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.4g %.4g %.4g\n", m, v[1], v[NR] }'
}

# print_table FILE: the rows as a Markdown table with the ratio of each
# figure to its limit (at most 1 when the target is met); a row whose limit
# is "-" is a figure for comparison, without a target. Returns 1 when a
# target was missed, or when there is none at all (nothing was measured).
print_table() {
    awk -F '\t' '
        BEGIN { print "| metric | figure | spread | target | ratio | met |"; print "|---|---|---|---|---|---|" }
        {
            spread = ($5 == "") ? "-" : $5 " " $3
            if ($4 == "-") {
                printf "| %s | %.3g %s | %s | - | - | - |\n", $1, $2, $3, spread
                next
            }
            targets++
            ratio = ($4 == 0) ? ($2 == 0 ? 0 : 1e9) : $2 / $4
            met = ratio <= 1 ? "yes" : "NO"
            if (ratio > 1) missed++
            printf "| %s | %.3g %s | %s | <= %s %s | %.2f | %s |\n", $1, $2, $3, spread, $4, $3, ratio, met
        }
        END {
            printf "\n%d of %d targets met\n", targets - missed, targets
            if (targets == 0 || missed > 0) exit 1
        }' "$1"
}
