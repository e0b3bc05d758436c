#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The layer check catches a wrong include, however it is written: each
# planted line, in every spelling, in a copy of the tree, must make
# layers_test.sh fail and name the file it is in.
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
  'dos/platform/services.cpp|program.h|the scene from the core, by the header'"'"'s bare name'
  'dos/scene/animation.cpp|sdl/sdl_device.h|a device from the scene, by a path from inside the core'"'"'s folder'
  'dos/platform/sdl/sdl_window.cpp|win/platform/new_file.h|zeltrav4 from zeltravdos'
)
# Every way of writing the line that the preprocessor takes.
forms=(
  '#include "%s"'
  '#include <%s>'
  '#  include "%s"'
  '# include <%s>'
  '#\tinclude  "%s"'
  '\t#\tinclude\t<%s>'
  '  #include"%s"'
  '#include_next <%s>'
)
failures=0
tried=0
mkdir "$work/tree"
cp -r "$root/dos" "$root/win" "$work/tree/"
for c in "${cases[@]}"; do
  IFS='|' read -r file include what <<<"$c"
  # A header in a folder no program has is made beside the programs, where a
  # folder both shared would be, as it would have to be for the line to compile.
  top=${include%%/*}
  made=
  if [[ $include == */* && ! -e $work/tree/$top && ! -e $work/tree/dos/$top && ! -e $work/tree/win/$top ]]; then
    made=$work/tree/$top
    mkdir -p "$work/tree/$(dirname "$include")" && touch "$work/tree/$include"
  fi
  # Every spelling at once, each on a line of its own that the check must name;
  # a file the tree does not have is a new one of its folder.
  if [[ -e $root/$file ]]; then cp "$root/$file" "$work/tree/$file"; else : >"$work/tree/$file"; fi
  first=$(($(wc -l <"$work/tree/$file") + 1))
  for form in "${forms[@]}"; do
    # shellcheck disable=SC2059 # the forms are the formats
    printf "$form\n" "$include" >>"$work/tree/$file"
  done
  if out=$(bash "$root/tests/layers_test.sh" "$work/tree" 2>&1); then
    echo "FAIL: $what (planted in $file) passed the layer check"
    failures=$((failures + 1))
  else
    missed=0
    for ((i = 0; i < ${#forms[@]}; i++)); do
      tried=$((tried + 1))
      if ! grep -qF "$file:$((first + i)):" <<<"$out"; then
        echo "FAIL: $what: the layer check did not name $file:$((first + i)): $(sed -n "$((first + i))p" "$work/tree/$file")"
        missed=$((missed + 1))
      fi
    done
    if ((missed)); then
      echo "$out"
      failures=$((failures + missed))
    fi
  fi
  if [[ -e $root/$file ]]; then cp "$root/$file" "$work/tree/$file"; else rm "$work/tree/$file"; fi
  if [[ -n $made ]]; then rm -r "$made"; fi
done
if ((failures)); then exit 1; fi
echo "layers: all ${#cases[@]} planted includes caught, in $tried spellings"
