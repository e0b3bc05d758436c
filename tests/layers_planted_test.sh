#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The layer check catches a wrong include: each planted line, in a copy of
# the tree, must make layers_test.sh fail and name the file it is in.
set -euo pipefail
root=${1:?usage: layers_planted_test.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=(
  # file | planted include | what it is
  'dos/platform/web/web_device.h|app/web/cycle_recorder.h|an app from a device'
  'dos/platform/web/web_device.h|export/recording.h|the export library from a device'
  'dos/platform/web/web_device.h|headless/recording.h|the runner'"'"'s old folder from a device'
  'dos/platform/sdl/sdl_device.cpp|platform/web/page.h|another device'
  'dos/platform/canvas.h|platform/headless/headless_device.h|a device from the core'
  'dos/platform/services.cpp|scene/program.h|the scene from the core'
  'dos/export/recording.h|platform/headless/headless_device.h|a device from the export library'
  'dos/export/gif_writer.cpp|app/headless/script.h|an app from the export library'
  'dos/scene/keys.cpp|export/png_writer.h|a writer from the scene'
  'dos/scene/program.h|platform/sdl/sdl_device.h|a device from the scene'
  'dos/scene/pages.cpp|SDL.h|SDL from the scene'
  'win/platform/drawing_surface.cpp|scene/form2.h|the scene from zeltrav4'"'"'s platform layer'
  'win/geometry/light_clock.cpp|QtCore|Qt in the pure maths'
  'win/geometry/light_clock.h|scene/form2.h|the scene from the pure maths'
  'win/geometry/new_maths.h|QtGui|Qt in a new file of the pure maths'
  'win/scene/animation.cpp|QEventLoop|an event loop in the scene, past the pacer'
  'win/platform/whole_file.cpp|posix/whole_file.h|a folder both programs would share'
  'dos/export/whole_file.cpp|QFile|Qt in zeltravdos'
  'win/geometry/two_clocks.cpp|platform/colours.h|the platform layer in the two clocks'"'"' model'
  'win/geometry/two_clocks.h|QtGui|Qt in the two clocks'"'"' model'
)
failures=0
for c in "${cases[@]}"; do
  IFS='|' read -r file include what <<<"$c"
  rm -rf "$work/tree" && mkdir "$work/tree"
  cp -r "$root/dos" "$root/win" "$work/tree/"
  if [[ $include == *.h ]]; then line="#include \"$include\""; else line="#include <$include>"; fi
  printf '%s\n' "$line" >>"$work/tree/$file"
  if out=$(bash "$root/tests/layers_test.sh" "$work/tree" 2>&1); then
    echo "FAIL: $what ($line in $file) passed the layer check"
    failures=$((failures + 1))
  elif ! grep -q "$file" <<<"$out"; then
    echo "FAIL: $what: the layer check failed without naming $file:"
    echo "$out"
    failures=$((failures + 1))
  fi
done
if ((failures)); then exit 1; fi
echo "layers: all ${#cases[@]} planted includes caught"
