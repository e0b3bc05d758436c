#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The twins check catches a change to one twin alone: each planted change,
# in a copy of the tree, must make twins_test.sh fail and name the file;
# the same change to both twins must pass.
set -euo pipefail
root=${1:?usage: twins_planted_test.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=(
  # files changed | sed script | caught or alike | what it is
  'dos/export/new_file.cpp|40s/$/;/|caught|a line of zeltravdos'"'"'s source'
  'win/platform/new_file.h|30d|caught|a line gone from zeltrav4'"'"'s header'
  'dos/export/new_file.h|/^#include <string>$/a #include <vector>|caught|a library header in one'
  'win/platform/new_file.cpp|s/^namespace zeltrav4::files {$/namespace zeltrav4::file {/|caught|another namespace in one'
  'dos/export/new_file.cpp|s:^#include "export/new_file.h"$:#include "export/whole_file.h":|caught|another header of its own'
  'win/platform/new_file.cpp|1s/MIT/GPL-3.0-only/|caught|another licence in one'
  'dos/export/new_file.cpp win/platform/new_file.cpp|40s/$/;/|alike|the same line changed in both'
  'dos/export/new_file.h win/platform/new_file.h|s/zeltravdos::files/zeltravdos::io/;s/zeltrav4::files/zeltrav4::io/|alike|both namespaces renamed'
)
failures=0
mkdir "$work/tree"
cp -r "$root/dos" "$root/win" "$work/tree/"
for c in "${cases[@]}"; do
  IFS='|' read -r files script expect what <<<"$c"
  read -ra changed <<<"$files"
  for file in "${changed[@]}"; do
    sed -i -e "$script" "$work/tree/$file"
    if cmp -s "$root/$file" "$work/tree/$file"; then
      echo "FAIL: $what: $script changed nothing in $file"
      failures=$((failures + 1))
    fi
  done
  if out=$(bash "$root/tests/twins_test.sh" "$work/tree" 2>&1); then judged=alike; else judged=caught; fi
  if [[ $judged != "$expect" ]]; then
    echo "FAIL: $what ($script in $files): the twins check found them $judged, not $expect:"
    echo "$out"
    failures=$((failures + 1))
  elif [[ $judged == caught ]] && ! grep -q "${changed[0]}" <<<"$out"; then
    echo "FAIL: $what: the twins check failed without naming ${changed[0]}:"
    echo "$out"
    failures=$((failures + 1))
  fi
  for file in "${changed[@]}"; do cp "$root/$file" "$work/tree/$file"; done
done
if ((failures)); then exit 1; fi
echo "twins: all ${#cases[@]} planted changes judged"
