#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every symbolic link on a file's path is judged by both programs, as the
# kernel's protected_symlinks judges it, whatever the kernel's setting: a
# link in a sticky folder that all may write is followed only by its owner
# or when the folder's owner owns it too; elsewhere it is followed; the
# file's own link, and each link it leads to, only when it is the user's.
# Run as root and as nobody (setpriv), with openat2 and, as on an older
# system, without it and without unnamed files. Needs root: skipped (77)
# otherwise.
# Usage: link_walk_test.sh RUNNER ZELTRAV4-WHOLE-FILE NO_TMPFILE
set -uo pipefail
runner=$1 writer=$2 old_system=$3
[ "$(id -u)" = 0 ] || { echo "SKIP: the cases need root to make another user's links"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }

chmod 755 "$work"
cd "$work" || exit 1
mkdir secret open st nst plain ww
chmod 700 secret && echo keep >secret/victim.png
chmod 777 open ww
chmod 1777 st nst && chown nobody nst  # st as /tmp is; nst a sticky folder of nobody's
chown nobody plain
as_nobody sh -c 'ln -s ../secret st/dirlink && ln -s ../open st/mydir && ln -s ../secret/victim.png st/theirs.png &&
    ln -s ../secret nst/dirlink && ln -s ../secret plain/dirlink && ln -s ../secret ww/dirlink' || exit 1
ln -s ../open st/rootdir
ln -s theirs.png st/chain.png
ln -s dirlink st/chain-dir
ln -s loop st/loop

# The reason each program gives for a refusal: the runner's in English,
# zeltrav4's in Dutch, its language with no language set.
reason() {  # PROGRAM KIND
    case $1:$2 in
    dos:way) echo "its path passes a symbolic link of another user in a folder open to all" ;;
    win:way) echo "het pad loopt via een symbolische koppeling van een andere gebruiker in een map die voor iedereen open staat" ;;
    dos:theirs) echo "a symbolic link of another user" ;;
    win:theirs) echo "het is een symbolische koppeling van een andere gebruiker" ;;
    dos:folder) echo "a symbolic link to a folder" ;;
    win:folder) echo "het is een symbolische koppeling naar een map" ;;
    dos:EACCES) echo "Permission denied" ;;
    win:EACCES) echo "toegang geweigerd" ;;
    dos:ELOOP) echo "Too many levels of symbolic links" ;;
    win:ELOOP) echo "te veel niveaus van symbolische koppelingen" ;;
    esac
}

# write PROGRAM MODE WHO PATH: sets rc and err.
write() {
    # The messages in each program's own language; the characters in UTF-8, as
    # Qt 6.8 (Debian 13) warns of any other on stderr.
    local run=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG LC_CTYPE=C.UTF-8)
    [ "$2" = old ] && run+=(LD_PRELOAD="$old_system" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
    [ "$3" = nobody ] && run=(as_nobody "${run[@]}")
    if [ "$1" = dos ]; then
        err=$(printf 'shot %s\n' "$4" | "${run[@]}" "$runner" - 2>&1 >/dev/null)
    else
        err=$("${run[@]}" "$writer" "$4" 2>&1 >/dev/null)
    fi
    rc=$?
}

# who | path, from $work or absolute | what happens: the file written, or the kind of refusal
cases="root|st/dirlink/victim.png|way
root|$work/st/dirlink/victim.png|way
root|st/chain.png|theirs
root|st/chain-dir/victim.png|way
nobody|st/rootdir/by-folder-owner.png|open/by-folder-owner.png
nobody|st/mydir/own.png|open/own.png
root|nst/dirlink/sticky-of-link-owner.png|secret/sticky-of-link-owner.png
root|plain/dirlink/not-sticky.png|secret/not-sticky.png
root|ww/dirlink/open-not-sticky.png|secret/open-not-sticky.png
root|st/rootdir/../secret/up-from-the-aim.png|secret/up-from-the-aim.png
nobody|st/dirlink/own-link-no-access.png|EACCES
nobody|st/dirlink|folder
root|st/loop/x.png|ELOOP"
for program in dos win; do
    for mode in new old; do
        while IFS='|' read -r who path outcome; do
            what="$program, $mode, $who: $path"
            write "$program" "$mode" "$who" "$path"
            if [[ $outcome == */* ]]; then
                [ "$rc" = 0 ] && [ -z "$err" ] || fail "$what: exit code $rc: $err"
                [ -s "$outcome" ] || fail "$what: $outcome not written"
                rm -f "$outcome"
                continue
            fi
            expected=$(reason "$program" "$outcome")
            [ "$rc" = 2 ] || fail "$what: exit code $rc, expected 2"
            if [ "$program" = dos ]; then
                [ "$err" = "zeltravdos-headless: line 1: cannot write $path: $expected" ] || fail "$what: $err"
            else
                [ "$err" = "$expected" ] || fail "$what: $err"
            fi
        done <<<"$cases"
        [ "$(cat secret/victim.png)" = keep ] || fail "$program, $mode: secret/victim.png was replaced"
        left=$(find . -mindepth 1 \( -name '.*' -o -type f ! -name victim.png \))
        [ -z "$left" ] || fail "$program, $mode: left $left"
    done
done
[ "$failures" = 0 ] && echo PASS
exit "$failures"
