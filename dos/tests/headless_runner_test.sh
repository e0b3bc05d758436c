#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The headless runner as a command: summary lines, exit codes, error lines,
# shots in the exact palette colours, and recordings.  Usage: headless_runner_test.sh RUNNER
set -uo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# ended PID WHAT: waits up to 10 s for the runner to end and sets `rc` to its
# exit code; one still running is killed and fails the test.
ended() {
    for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$1" 2>/dev/null; then
        kill -KILL "$1"
        fail "$2: still running 10 s after the signal"
    fi
    rc=0
    wait "$1" || rc=$?
}

# expect NAME SCRIPT EXIT STDOUT STDERR: runs SCRIPT from standard input ("-").
expect() {
    local out err rc
    out=$(printf '%b' "$2" | "$runner" - 2>"$work/err")
    rc=$?
    err=$(cat "$work/err")
    [ "$rc" = "$3" ] || fail "$1: exit code $rc, expected $3"
    [ "$out" = "$4" ] || fail "$1: stdout \"$out\", expected \"$4\""
    [ "$err" = "$5" ] || fail "$1: stderr \"$err\", expected \"$5\""
}

start='key F1\npolls 1\nkey F1\npolls 1\n'
expect "end of script on the legend page" 'key a\npolls 3\n' 0 "polls 3 beeps 0" ""
expect "Esc on the legend page" '# a comment\n\nkey Esc   # ends it\npolls 1\n' 0 "ended polls 1 beeps 0" ""
expect "Esc on the controls page" 'key F1\npolls 1\nkey Esc\npolls 1\n' 0 "ended polls 2 beeps 0" ""
expect "Esc in the animation" "${start}polls 99\nkey Esc\npolls 1\n" 0 "ended polls 102 beeps 0" ""
expect "beeps at the slow limit" "${start}key /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\nkey /\npolls 1\n" \
    0 "polls 16 beeps 2" ""
expect "unknown command" 'key F1\n\nfly 3\n' 2 "" 'zeltravdos-headless: line 3: unknown command "fly"'
expect "bad number" 'polls -2\n' 2 "" 'zeltravdos-headless: line 1: bad number of polls "-2"'
expect "bad number" 'polls 1x\n' 2 "" 'zeltravdos-headless: line 1: bad number of polls "1x"'
expect "unknown key" 'key Tab\n' 2 "" 'zeltravdos-headless: line 1: unknown key "Tab"'
expect "bad clock" 'clock 86400\n' 2 "" 'zeltravdos-headless: line 1: bad time of day "86400"'
expect "polls during a wait" "${start}key a\npolls 1\npolls 5\n" 2 "" 'zeltravdos-headless: line 7: polls while the program waits for a key'
expect "unwritable shot" "${start}shot $work/no/such/dir/a.png\n" 2 "" \
    "zeltravdos-headless: line 5: cannot write $work/no/such/dir/a.png: No such file or directory"
[ -e "$work/no" ] && fail "a half-written shot was left"
expect "control bytes in a word" 'fly\033[2J\n' 2 "" 'zeltravdos-headless: line 1: unknown command "fly\x1b[2J"'
long=$(head -c 10000000 /dev/zero | tr '\0' 'k')
expect "a 10 MB word" "key $long\n" 2 "" \
    "zeltravdos-headless: line 1: unknown key \"$(printf 'k%.0s' $(seq 40))\"... (10000000 bytes)"
unset long
"$runner" - <"$work" >/dev/null 2>"$work/err"
rc=$?
[ "$rc" = 2 ] || fail "a script that cannot be read: exit code $rc"
[ "$(cat "$work/err")" = "zeltravdos-headless: line 1: cannot read the script: Is a directory" ] ||
    fail "a script that cannot be read: $(cat "$work/err")"

# Shots replace regular files only, through a temporary file of their own
# that leaves nothing behind.
mkdir "$work/shots" "$work/shots/folder"
mkfifo "$work/shots/fifo"
echo keep >"$work/victim"
ln -s "$work/victim" "$work/shots/s.png.tmp"
for target in fifo folder; do
    expect "shot onto a $target" "${start}shot $work/shots/$target\n" 2 "" \
        "zeltravdos-headless: line 5: cannot write $work/shots/$target: not a regular file"
done
[ -p "$work/shots/fifo" ] || fail "the fifo was replaced"
expect "shot beside a planted link" "${start}shot $work/shots/s.png\nshot $work/shots/s.png\n" 0 "polls 2 beeps 0" ""
[ "$(cat "$work/victim")" = keep ] || fail "a shot wrote through the link s.png.tmp"
[ "$(identify -format '%w %h' "$work/shots/s.png")" = "640 480" ] || fail "s.png is not a picture"
left=$(cd "$work/shots" && ls -A | sort | tr '\n' ' ')
[ "$left" = "fifo folder s.png s.png.tmp " ] || fail "shots left behind: $left"

# Ended by a signal while a shot is being written: exit code 128 + N and no
# temporary file left.
shots=$(printf "shot $work/sig/s.png\n%.0s" $(seq 20000))
for signal in TERM INT HUP; do
    rm -rf "$work/sig"
    mkdir "$work/sig"
    printf '%b%s\n' "$start" "$shots" >"$work/sig.script"
    # A background job of a script starts with SIGINT ignored.
    env --default-signal=INT "$runner" "$work/sig.script" >/dev/null 2>&1 &
    pid=$!
    caught=0
    for _ in $(seq 2000); do  # until the runner is stopped inside a write
        if [ -n "$(cd "$work/sig" && ls -A | grep -vx s.png)" ]; then
            kill -STOP "$pid"
            if [ -n "$(cd "$work/sig" && ls -A | grep -vx s.png)" ]; then
                caught=1
                kill -"$signal" "$pid"
                kill -CONT "$pid"
                break
            fi
            kill -CONT "$pid"
        fi
        sleep 0.001
    done
    [ "$caught" = 1 ] || { kill -KILL "$pid"; fail "SIG$signal: never saw a shot being written"; }
    ended "$pid" "SIG$signal during a shot"
    [ "$rc" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: exit code $rc"
    left=$(cd "$work/sig" && ls -A | grep -vx s.png | tr '\n' ' ')
    [ -z "$left" ] || fail "SIG$signal left $left"
done

# Recordings: their command line, their errors, and nothing left behind.
mkdir "$work/rec"
expect "record without frames" "record $work/rec/a.gif\n" 2 "" \
    'zeltravdos-headless: line 1: record needs a file name, a number of frames and perhaps frames per picture'
expect "record of no frames" "record $work/rec/a.gif 0\n" 2 "" 'zeltravdos-headless: line 1: bad number of frames "0"'
expect "record with a bad interval" "record $work/rec/a.gif 10 x\n" 2 "" \
    'zeltravdos-headless: line 1: bad number of frames per picture "x"'
expect "record while waiting" "${start}key a\npolls 1\nrecord $work/rec/a.gif 10\n" 2 "" \
    'zeltravdos-headless: line 7: record while the program waits for a key'
expect "record onto a fifo" "${start}record $work/shots/fifo 10\n" 2 "" \
    "zeltravdos-headless: line 5: cannot write $work/shots/fifo: not a regular file"
chmod a-w "$work/rec"
if [ -w "$work/rec" ]; then  # root writes anyway
    expect "record into a read-only folder" "${start}record $work/rec/a.gif 10\n" 0 "polls 12 beeps 0" ""
    rm -f "$work/rec/a.gif"
else
    expect "record into a read-only folder" "${start}record $work/rec/a.gif 10\n" 2 "" \
        "zeltravdos-headless: line 5: cannot write $work/rec/a.gif: Permission denied"
fi
chmod u+w "$work/rec"
expect "a recording cut short by Esc" "${start}key Esc\nrecord $work/rec/a.gif 10\n" 2 "" \
    'zeltravdos-headless: line 6: the program ended after 1 of 10 frames of the recording'
expect "a recording" "${start}record $work/rec/a.gif 100 4\nshot $work/rec/a.png\n" 0 "polls 102 beeps 0" ""
[ "$(identify -format '%w %h %T|' "$work/rec/a.gif" | cut -d'|' -f1)" = "640 480 2" ] || fail "a.gif: $(identify "$work/rec/a.gif" | head -1)"
[ "$(($(identify -format '%T+' "$work/rec/a.gif")0))" = 20 ] || fail "a.gif lasts other than 20 cs"
left=$(cd "$work/rec" && ls -A | sort | tr '\n' ' ')
[ "$left" = "a.gif a.png " ] || fail "recordings left behind: $left"
# A full disk, as a file size limit of 2 kB: an error line, nothing left.
mkdir "$work/full"
for command in "shot a.png" "record a.gif 100"; do
    target=$(cut -d' ' -f2 <<<"$command")
    err=$( (trap '' XFSZ; ulimit -f 2; printf '%b%s\n' "$start" "${command/ / $work/full/}" | "$runner" - 2>&1 >/dev/null) )
    rc=$?
    [ "$rc" = 2 ] || fail "$command on a full disk: exit code $rc"
    [ "$err" = "zeltravdos-headless: line 5: cannot write $work/full/$target: File too large" ] || fail "$command on a full disk: $err"
    [ -z "$(ls -A "$work/full")" ] || fail "$command on a full disk left $(ls -A "$work/full")"
done
# Ended by a signal during a recording: no temporary file left.
printf '%brecord %s 100000000\n' "$start" "$work/rec/long.gif" >"$work/rec.script"
env --default-signal=INT "$runner" "$work/rec.script" >/dev/null 2>&1 &
pid=$!
begun=0
for _ in $(seq 5000); do  # until the recording has begun
    [ -n "$(cd "$work/rec" && ls -A | grep -v '^a\.')" ] && { begun=1; break; }
    sleep 0.001
done
[ "$begun" = 1 ] || fail "a recording of 10^8 frames had not begun after 5000 looks"
kill -TERM "$pid"
ended "$pid" "SIGTERM during a recording"
[ "$rc" = 143 ] || fail "SIGTERM during a recording: exit code $rc"
left=$(cd "$work/rec" && ls -A | sort | tr '\n' ' ')
[ "$left" = "a.gif a.png " ] || fail "SIGTERM during a recording left $left"

# A script file as the argument, and a shot of the first frame.
printf "${start}shot $work/first.png\n" >"$work/script"
out=$("$runner" "$work/script") || fail "script file: exit code $?"
[ "$out" = "polls 2 beeps 0" ] || fail "script file: stdout \"$out\""
[ "$(identify -format '%w %h' "$work/first.png")" = "640 480" ] || fail "shot is not 640x480"
pixel() { convert "$work/first.png" -format "%[pixel:p{$1,$2}]" info:; }
# The centre dot on the emission event (0, -95) is white, the t' world line
# through the origin cyan, and an empty cell black, in the palette's RGB values.
[ "$(pixel 320 353)" = "srgb(255,255,255)" ] || fail "centre dot is $(pixel 320 353)"
[ "$(pixel 320 240)" = "srgb(0,170,170)" ] || fail "origin is $(pixel 320 240)"
[ "$(pixel 4 470)" = "srgb(0,0,0)" ] || fail "an empty cell is $(pixel 4 470)"
[ "$(pixel 433 200)" = "srgb(85,85,85)" ] || fail "the world line of x' = 1 is $(pixel 433 200)"

# A script that cannot be read: exit code 2 and the system's reason.
mkdir "$work/folder"
touch "$work/plain"
unreadable() {  # PATH REASON
    "$runner" "$1" >"$work/out" 2>"$work/err"
    local rc=$?
    [ "$rc" = 2 ] || fail "$1: exit code $rc"
    [ ! -s "$work/out" ] || fail "$1: stdout $(cat "$work/out")"
    [ "$(cat "$work/err")" = "zeltravdos-headless: cannot read $1: $2" ] || fail "$1: $(cat "$work/err")"
}
unreadable "$work/missing" "No such file or directory"
unreadable "$work/folder" "Is a directory"
unreadable "$work/plain/script" "Not a directory"

# Without a script it shows its usage instead of waiting for standard input.
out=$(printf 'polls 1\n' | "$runner" 2>"$work/err")
rc=$?
[ "$rc" = 2 ] || fail "no script: exit code $rc"
[ -z "$out" ] || fail "no script: stdout \"$out\""
[ "$(cat "$work/err")" = 'Usage: zeltravdos-headless SCRIPT
       zeltravdos-headless -
Try "zeltravdos-headless --help" for more information.' ] || fail "no script: stderr $(cat "$work/err")"
# After "--" a name that starts with "-" is a script.
printf 'polls 1\n' >"$work/-x"
out=$(cd "$work" && "$runner" -- -x) || fail "-- -x: exit code $?"
[ "$out" = "polls 1 beeps 0" ] || fail "-- -x: stdout \"$out\""

[ "$failures" = 0 ] && echo PASS
exit "$failures"
