#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The two programs share no code, yet write their files by one policy, each
# through a files::NewFile of its own: the twins stay alike line for line,
# but for the program's name in their namespace and the layer their
# includes of the program's own headers name.
set -euo pipefail
root=${1:?usage: twins_test.sh SOURCE_DIR}
twins=(
  # zeltravdos | zeltrav4
  'dos/export/new_file.h|win/platform/new_file.h'
  'dos/export/new_file.cpp|win/platform/new_file.cpp'
)
# common FILE: FILE with what is its program's own written alike.
common() {
  sed -E -e '/^(namespace |\}[ \t]*\/\/[ \t]*namespace )/s/\b(zeltravdos|zeltrav4)::/PROGRAM::/' \
    -e 's|^#include "(export\|platform)/|#include "LAYER/|' "$1"
}
failures=0
for t in "${twins[@]}"; do
  IFS='|' read -r dos win <<<"$t"
  if ! out=$(diff -u --label "$dos" --label "$win" <(common "$root/$dos") <(common "$root/$win") 2>&1); then
    echo "twins: $dos and $win differ:"
    echo "$out"
    failures=$((failures + 1))
  fi
done
if ((failures)); then exit 1; fi
echo "twins: all ${#twins[@]} pairs alike"
