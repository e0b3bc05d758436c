#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The layers as includes show them: each program's scene reaches only its
# platform layer's core, never a device, the SDL or Qt side of it or a tool;
# the platform layer never reaches the scene.
set -euo pipefail
root=${1:?usage: layers_test.sh SOURCE_DIR}
failures=0
# forbid FOLDER PATTERN WHY: no include in FOLDER's sources matches PATTERN
forbid() {
  local hits
  hits=$(grep -rnE "^#include [\"<]($2)" "$root/$1" --include='*.h' --include='*.cpp' || true)
  if [[ -n $hits ]]; then
    echo "layers: $1 $3:"
    echo "$hits"
    failures=$((failures + 1))
  fi
}
forbid dos/scene 'platform/(sdl|headless|web)/|headless/|SDL|png\.h|gif_lib\.h|Q' "reaches past the services"
forbid dos/platform 'scene/' "reaches the scene"
forbid win/scene/light_clock.h 'Q|platform/' "is not pure"
forbid win/scene/light_clock.cpp 'Q|platform/' "is not pure"
forbid win/platform 'scene/' "reaches the scene"
# Every project include names its layer from the program's folder.
bare=$(grep -rnE '^#include "[a-z0-9_]+\.h"' "$root/dos" "$root/win" --include='*.h' --include='*.cpp' || true)
if [[ -n $bare ]]; then
  echo "layers: includes that do not name their layer:"
  echo "$bare"
  failures=$((failures + 1))
fi
if ((failures)); then exit 1; fi
echo "layers: all as described"
