#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every benchmark, measuring script and soak in one run, then one table of
# each figure, its target and the ratio of the two.
# Usage: run.sh BENCH_BUILD_DIR ZELTRAVDOS ZELTRAV4
set -euo pipefail
here=$(dirname "$0")
source "$here/table.sh"
ZELTRAV_BENCH_ROWS="$1/figures.tsv"
export ZELTRAV_BENCH_ROWS
: >"$ZELTRAV_BENCH_ROWS"

xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$1/zeltravdos_bench"
"$1/zeltrav4_bench"
node "$here/two_clocks_page.mjs" "$here/../dos/app/web/page/two_clocks_model.js"
bash "$here/windows.sh" "$@"
"$1/zeltravdos_soak"
QT_QPA_PLATFORM=offscreen "$1/zeltrav4_soak"

echo
echo "Figures on $(nproc) processors of $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg):"
print_table "$ZELTRAV_BENCH_ROWS"
