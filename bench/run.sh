#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every benchmark, measuring script and soak in one run, then one table of
# each figure, its target and the ratio of the two; exits 1 when a target
# was missed, after the whole table. The page's benchmark needs the built
# page and playwright-core (`make bench` sets both):
#   ZELTRAV_BENCH_PAGE          the page's folder (build-web/page)
#   ZELTRAV_BENCH_NODE_MODULES  the node_modules folder with playwright-core
#   ZELTRAV_BENCH_CPUS          processors to pin the whole run to (taskset -c)
#   ZELTRAV_BENCH_ROWS          the file of the run's rows (BENCH_BUILD_DIR/figures.tsv)
# Usage: run.sh BENCH_BUILD_DIR ZELTRAVDOS ZELTRAV4
set -euo pipefail
if [ -n "${ZELTRAV_BENCH_CPUS:-}" ] && [ -z "${ZELTRAV_BENCH_PINNED:-}" ]; then
    ZELTRAV_BENCH_PINNED=1 exec taskset -c "$ZELTRAV_BENCH_CPUS" "$0" "$@"
fi
for need in ZELTRAV_BENCH_PAGE ZELTRAV_BENCH_NODE_MODULES; do
    if [ -z "${!need:-}" ]; then
        echo "run.sh: $need is not set (make bench sets it)" >&2
        exit 2
    fi
done
here=$(dirname "$0")
source "$here/table.sh"
# The rows of this run (ZELTRAV_BENCH_ROWS names another file for runs side by side).
ZELTRAV_BENCH_ROWS=${ZELTRAV_BENCH_ROWS:-$1/figures.tsv}
export ZELTRAV_BENCH_ROWS
: >"$ZELTRAV_BENCH_ROWS"

xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$1/zeltravdos_bench"
"$1/zeltrav4_bench"
node "$here/two_clocks_page.mjs" "$here/../dos/app/web/page/two_clocks_model.js"
node "$here/page_bench.mjs" "$ZELTRAV_BENCH_PAGE" "$ZELTRAV_BENCH_NODE_MODULES"
bash "$here/windows.sh" "$@"
"$1/zeltravdos_soak"
QT_QPA_PLATFORM=offscreen "$1/zeltrav4_soak"

echo
echo "Figures on processors $(taskset -pc $$ | sed 's/.*: //') of $(nproc --all) ($(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)), load $(cut -d' ' -f1-3 /proc/loadavg):"
print_table "$ZELTRAV_BENCH_ROWS"
