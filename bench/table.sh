# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Sourced by the measuring scripts: each figure becomes one row of the table
# that `make bench` prints at its end. Rows go to $ZELTRAV_BENCH_ROWS (one
# file for the whole run), or to standard output when it is not set.

# row METRIC FIGURE UNIT LIMIT: a figure whose target is FIGURE <= LIMIT
# (LIMIT "-": no target).
row() {
    local line
    line=$(printf '%s\t%s\t%s\t%s' "$1" "$2" "$3" "$4")
    if [ -n "${ZELTRAV_BENCH_ROWS:-}" ]; then
        echo "$line" >>"$ZELTRAV_BENCH_ROWS"
    else
        echo "$line"
    fi
}

# print_table FILE: the rows as a Markdown table with the ratio of each
# figure to its limit (at most 1 when the target is met); a row whose limit
# is "-" is a figure for comparison, without a target.
print_table() {
    awk -F '\t' '
        BEGIN { print "| metric | figure | target | ratio | met |"; print "|---|---|---|---|---|" }
        $4 == "-" {
            printf "| %s | %.3g %s | - | - | - |\n", $1, $2, $3
            shown++
            next
        }
        {
            ratio = ($4 == 0) ? ($2 == 0 ? 0 : 1e9) : $2 / $4
            met = ratio <= 1 ? "yes" : "NO"
            if (ratio > 1) missed++
            printf "| %s | %.3g %s | <= %s %s | %.2f | %s |\n", $1, $2, $3, $4, $3, ratio, met
        }
        END { printf "\n%d of %d targets met\n", NR - shown - missed, NR - shown }' "$1"
}
