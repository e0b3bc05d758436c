#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The layers as includes show them. zeltravdos: the platform layer's core
# reaches nothing above it; each device (platform/sdl, headless, web) only
# the core and itself; the export library the core and itself; the scene
# the core and itself, and no library of a machine; only the programs in
# app/ put them together. zeltrav4: the maths in geometry/ (the light
# clock, the two clocks' model) is pure, the platform layer never reaches
# the scene or the program, and the scene waits only through the pacer.
# The two programs share no code: neither reaches the other's folder or one
# outside both.
set -euo pipefail
root=${1:?usage: layers_test.sh SOURCE_DIR}
failures=0
core='platform/[a-z0-9_]+\.h'
# sources FOLDER [DEPTH]: the C++ files of FOLDER, at most DEPTH levels down.
sources() {
  find "$root/$1" ${2:+-maxdepth "$2"} -type f \( -name '*.h' -o -name '*.cpp' \) | sort
}
# only FOLDER DEPTH ALLOWED WHY: every project include ("...") of FOLDER's
# sources matches ALLOWED.
only() {
  local hits
  hits=$(sources "$1" "$2" | xargs -r grep -nE '^#include "' | grep -vE "^[^:]+:[0-9]+:#include \"($3)\"" || true)
  if [[ -n $hits ]]; then
    echo "layers: $1 $4:"
    echo "$hits"
    failures=$((failures + 1))
  fi
}
# forbid FOLDER PATTERN WHY: no include in FOLDER's sources matches PATTERN.
forbid() {
  local hits
  hits=$(sources "$1" | xargs -r grep -nE "^#include [\"<]($2)" || true)
  if [[ -n $hits ]]; then
    echo "layers: $1 $3:"
    echo "$hits"
    failures=$((failures + 1))
  fi
}
only dos/platform 1 "$core" "reaches past the platform layer's core"
for device in sdl headless web; do
  only dos/platform/$device "" "$core|platform/$device/[a-z0-9_]+\.h" "reaches past its device"
done
only dos/export "" "$core|export/[a-z0-9_]+\.h" "reaches past the export library"
only dos/scene "" "$core|scene/[a-z0-9_]+\.h" "reaches past the services"
forbid dos/scene 'SDL|png\.h|gif_lib\.h|emscripten|Q' "reaches a machine's library"
forbid win/geometry 'Q|app/|platform/|scene/' "reaches Qt or another layer: it is pure maths"
forbid win/platform 'scene/|app/' "reaches the scene or the program"
forbid win/scene 'app/' "reaches the program"
# The scene waits only through the pacer (platform/step_pacer.h): it spins no event loop of its own.
spun=$(sources win/scene | xargs -r grep -nE 'processEvents|QEventLoop' || true)
if [[ -n $spun ]]; then
  echo "layers: win/scene spins an event loop of its own, past the pacer:"
  echo "$spun"
  failures=$((failures + 1))
fi
only dos "" "(app|export|platform|scene|tests)/[a-z0-9_/]+\.h" "reaches outside zeltravdos"
only win "" "(app|geometry|platform|scene|tests)/[a-z0-9_/]+\.h|[a-z0-9_]+\.moc" "reaches outside zeltrav4"
forbid dos 'Q[A-Z]|QtCore|QtGui|QtWidgets' "reaches Qt, zeltrav4's toolkit"
# Every project include names its layer from the program's folder.
bare=$(grep -rnE '^#include "[a-z0-9_]+\.h"' "$root/dos" "$root/win" --include='*.h' --include='*.cpp' || true)
if [[ -n $bare ]]; then
  echo "layers: includes that do not name their layer:"
  echo "$bare"
  failures=$((failures + 1))
fi
if ((failures)); then exit 1; fi
echo "layers: all as described"
