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
# The folders and headers of both programs, named from the program's
# folder, which is where the build looks for them, and the folders beside
# the programs, where a folder both shared would be: an include in angle
# brackets whose first folder is one of these (<scene/program.h>,
# <headless/...>, <posix/...>) or that names a header of theirs
# (<program.h>) is the project's own, judged like one in quotes; any other
# in angle brackets (<vector>, <SDL.h>, <QWidget>, <gtest/gtest.h>) is the
# system's or a library's.
own_folders=$(cd "$root" && { find . dos win -mindepth 1 -maxdepth 1 -type d ! -name '.*' | cut -d/ -f2-
  find dos win -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' | tr / '\n'; } | sort -u)
own_headers=$(cd "$root" && find dos win -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inc' \) | cut -d/ -f2-)
export own_folders own_headers
# Every include of both programs' C++ files, read once, in every spelling
# the preprocessor takes ("#  include", "# include", tabs, no space before
# the name): "FILE:LINE:own|system:PATH:LINE AS WRITTEN".
# shellcheck disable=SC2016 # the program is awk's
scanned=$(cd "$root" && find dos win -type f \( -name '*.h' -o -name '*.cpp' \) | sort | xargs -r awk '
  BEGIN {
    n = split(ENVIRON["own_folders"], list, "\n")
    for (i = 1; i <= n; i++) folder[list[i]] = 1
    n = split(ENVIRON["own_headers"], list, "\n")
    for (i = 1; i <= n; i++)
      for (f = list[i]; ; f = substr(f, s + 1)) { own[f] = 1; s = index(f, "/"); if (!s) break }
  }
  match($0, /^[ \t]*#[ \t]*(include|include_next|import)[ \t]*("[^"]*"|<[^>]*>)/) {
    path = substr($0, RSTART, RLENGTH)
    angle = path ~ />$/
    sub(/^[^"<]*["<]/, "", path)
    path = substr(path, 1, length(path) - 1)
    top = index(path, "/") ? substr(path, 1, index(path, "/") - 1) : ""
    print FILENAME ":" FNR ":" (!angle || (top in folder) || (path in own) ? "own" : "system") ":" path ":" $0
  }')
# includes own|any PLACE [DEPTH]: the includes of the file PLACE or of the
# files in the folder PLACE, at most DEPTH levels down; own: the project's
# own only.
includes() {
  awk -F: -v kind="$1" -v place="$2" -v depth="${3:-0}" '
    ($1 == place || index($1, place "/") == 1) && (kind == "any" || $3 == kind) &&
      (depth == 0 || split(substr($1, length(place) + 2), parts, "/") <= depth)' <<<"$scanned"
}
# pick -e|-v PATTERN: the includes whose path matches (-e) or does not
# match (-v) PATTERN from its start, as written.
pick() {
  { grep -E "$1" "^[^:]+:[0-9]+:[a-z]+:($2)" || true; } | sed -E 's/^([^:]+:[0-9]+:)[^:]*:[^:]*:/\1/'
}
# report WHAT HITS: count and show the hits, if any.
report() {
  if [[ -n $2 ]]; then
    echo "layers: $1:"
    echo "$2"
    failures=$((failures + 1))
  fi
}
# only FOLDER DEPTH ALLOWED WHY: every project include of FOLDER's sources
# matches ALLOWED.
only() {
  report "$1 $4" "$(includes own "$1" "$2" | pick -v "($3):")"
}
# forbid PLACE PATTERN WHY: no include in PLACE's sources matches PATTERN.
forbid() {
  report "$1 $3" "$(includes any "$1" | pick -e "$2")"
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
report "win/scene spins an event loop of its own, past the pacer" \
  "$(cd "$root" && find win/scene -type f \( -name '*.h' -o -name '*.cpp' \) | sort |
    xargs -r grep -nE 'processEvents|QEventLoop' || true)"
only dos "" "(app|export|platform|scene|tests)/[a-z0-9_/]+\.h" "reaches outside zeltravdos"
only win "" "(app|geometry|platform|scene|tests)/[a-z0-9_/]+\.h|[a-z0-9_]+\.moc" "reaches outside zeltrav4"
forbid dos 'Q[A-Z]|QtCore|QtGui|QtWidgets' "reaches Qt, zeltrav4's toolkit"
# Every project include names its layer from the program's folder.
report "includes that do not name their layer" \
  "$({ includes own dos; includes own win; } | pick -e '[^/:]+\.(h|hh|hpp|hxx|inc|cpp):')"
if ((failures)); then exit 1; fi
echo "layers: all as described"
