#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The options every program of the project shares: --help and -h print the
# same usage on standard output, with the exit codes of the manual page,
# --version "zeltrav VERSION", both with exit code 0 and with no display;
# an unknown option, a word too many, a value missing or one for an option
# that takes none gives two lines, worded alike by every program (the word,
# quoted and escaped, then the hint), and exit code 2.
# Usage: command_line_test.sh PROGRAM VERSION OPERANDS [VAR=VALUE...]
# OPERANDS is how many words the program takes; the VAR=VALUE settings are
# the environment for the error cases (a display, for a program that only
# knows its options once the display is open).
set -uo pipefail
program=$1 version=$2 operands=$3
shift 3
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run ARGS...: the program without a display, with ARGS; sets rc, out, err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy \
        timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
    rc=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run --help
help=$out
[ "$rc" = 0 ] || fail "--help: exit code $rc"
[ -z "$err" ] || fail "--help: stderr \"$err\""
[[ $(head -n 1 <<<"$help") == "Usage: $name "* ]] || fail "--help: no \"Usage: $name\" line first: $help"
grep -qx "The manual: man $name" <<<"$help" || fail "--help: no line naming the manual"
[ "$(wc -l <<<"$help")" -le 24 ] || fail "--help: longer than a terminal"
run -h
[ "$rc" = 0 ] && [ "$out" = "$help" ] && [ -z "$err" ] || fail "-h: exit code $rc, not the same as --help"
codes() { grep -oE '\b[0-9]+\b' | sort -un | tr '\n' ' '; }
from_help=$(sed -n '/^Exit status/,/^The manual/p' <<<"$help" | codes)
from_man=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$(dirname "$0")/../data/man/$name.1" | codes)
[ -n "$from_help" ] && [ "$from_help" = "$from_man" ] || fail "exit codes: --help lists \"$from_help\", the manual \"$from_man\""
run --version
[ "$rc" = 0 ] && [ "$out" = "zeltrav $version" ] && [ -z "$err" ] || fail "--version: exit code $rc, \"$out\" \"$err\""

hint="Try \"$name --help\" for more information."
# rejects EXPECTED ARGS...: exit code 2, nothing on stdout, EXPECTED then the hint on stderr.
rejects() {
    local expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy "${settings[@]}" \
        timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
    local rc=$?
    [ "$rc" = 2 ] || fail "$*: exit code $rc, expected 2"
    [ ! -s "$work/out" ] || fail "$*: stdout \"$(cat "$work/out")\""
    [ "$(cat "$work/err")" = "$name: $expected"$'\n'"$hint" ] || fail "$*: stderr \"$(cat "$work/err")\""
}
settings=("$@")
[ ${#settings[@]} -gt 0 ] || settings=(SDL_AUDIODRIVER=dummy)
rejects 'unknown option "--colour"' --colour
rejects 'unknown option "-x"' -x
rejects 'unknown option "--a\x09b\"c\\d"' $'--a\tb"c\\d'
rejects 'unknown option "--a\xc2\x9b2Jb"' $'--a\xc2\x9b2Jb'
long=--$(printf 'x%.0s' {1..58})
rejects "unknown option \"${long:0:40}\"..." "$long"
rejects 'unknown option "--colour"' --colour=red
rejects 'unknown option "-vc"' -vc 0.6
rejects 'option "--vc" needs a value' --vc
rejects 'option "--help" takes no value' --help=yes
rejects 'option "-h" takes no value' -h=1
rejects 'option "--version" takes no value' --version=1
words=(one two)
rejects "unexpected argument \"${words[$operands]}\"" "${words[@]:0:$((operands + 1))}"

[ "$failures" = 0 ] && echo "PASS: $name"
exit "$failures"
