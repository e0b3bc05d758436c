#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The headless runner as a command: summary lines, exit codes, error lines,
# shots in the exact palette colours, recordings, and how files are written.
# Usage: headless_runner_test.sh RUNNER NO_TMPFILE (a library to preload that
# takes unnamed files away, as some file systems do)
set -uo pipefail
runner=$1
no_tmpfile=$2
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
expect "bad number" 'polls -2\n' 2 "" 'zeltravdos-headless: line 1: bad number of polls "-2" (0 to 10^18)'
expect "bad number" 'polls 1x\n' 2 "" 'zeltravdos-headless: line 1: bad number of polls "1x" (0 to 10^18)'
expect "unknown key" 'key Tab\n' 2 "" 'zeltravdos-headless: line 1: unknown key "Tab"'
expect "bad clock" 'clock 86400\n' 2 "" 'zeltravdos-headless: line 1: bad time of day "86400"'
expect "polls during a wait" "${start}key a\npolls 1\npolls 5\n" 2 "" 'zeltravdos-headless: line 7: polls while the program waits for a key'
expect "unwritable shot" "${start}shot $work/no/such/dir/a.png\n" 2 "" \
    "zeltravdos-headless: line 5: cannot write $work/no/such/dir/a.png: No such file or directory"
[ -e "$work/no" ] && fail "a half-written shot was left"
expect "control bytes in a word" 'fly\033[2J\n' 2 "" 'zeltravdos-headless: line 1: a control character in "fly\x1b[2J"'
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

# Recordings: their command line, their errors, and nothing left behind.
mkdir "$work/rec"
expect "record without frames" "record $work/rec/a.gif\n" 2 "" \
    'zeltravdos-headless: line 1: record needs a file name, a number of frames and perhaps frames per picture'
expect "record of no frames" "record $work/rec/a.gif 0\n" 2 "" 'zeltravdos-headless: line 1: bad number of frames "0" (1 to 10^18)'
expect "record with a bad interval" "record $work/rec/a.gif 10 x\n" 2 "" \
    'zeltravdos-headless: line 1: bad number of frames per picture "x" (1 to 10^18)'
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
# The two ways a file is made: unnamed (where the file system allows) and,
# as on a file system without unnamed files, named beside its target.
# in_mode MODE [ASAN_OPTION...]: sets `prefix` to the command that runs a
# program in that mode, with these sanitizer options.
in_mode() {
    local options=${ASAN_OPTIONS:-}
    for o in "${@:2}"; do options=${options:+$options:}$o; done
    prefix=(env --default-signal ASAN_OPTIONS="$options")
    [ "$1" = named ] && prefix+=(LD_PRELOAD="$no_tmpfile" ASAN_OPTIONS="${options:+$options:}verify_asan_link_order=0")
}
# opened PID FOLDER: whether PID has a file of FOLDER open.
opened() { ls -l "/proc/$1/fd" 2>/dev/null | grep -qF -- "$2/"; }

# A size limit: an error line with its reason, nothing left, however the
# file is made (the runner ignores SIGXFSZ itself).
for mode in unnamed named; do
    for command in "shot a.png" "record a.gif 100"; do
        rm -rf "$work/full" && mkdir "$work/full"
        target=$(cut -d' ' -f2 <<<"$command")
        in_mode $mode
        err=$( (ulimit -f 2; printf '%b%s\n' "$start" "${command/ / $work/full/}" | "${prefix[@]}" "$runner" - 2>&1 >/dev/null) )
        rc=$?
        [ "$rc" = 2 ] || fail "$mode: $command under a size limit: exit code $rc"
        [ "$err" = "zeltravdos-headless: line 5: cannot write $work/full/$target: File too large" ] ||
            fail "$mode: $command under a size limit: $err"
        [ -z "$(ls -A "$work/full")" ] || fail "$mode: $command under a size limit left $(ls -A "$work/full")"
    done
done

# Every signal whose default ends the process and that can be caught, during
# a long recording: exit code 128 + N and nothing left. The sanitizers' own
# fault handlers stand aside, as in a normal build.
signals="HUP INT QUIT ILL TRAP ABRT BUS FPE USR1 SEGV USR2 PIPE ALRM TERM STKFLT XCPU VTALRM PROF IO PWR SYS RTMIN RTMAX"
printf '%brecord %s 100000000\n' "$start" "$work/sigrec/long.gif" >"$work/sigrec.script"
for mode in unnamed named; do
    for signal in $signals; do
        rm -rf "$work/sigrec" && mkdir "$work/sigrec"
        # A background job of a script starts with SIGINT and SIGQUIT ignored:
        # env --default-signal.
        in_mode $mode handle_segv=0 handle_sigbus=0 handle_sigfpe=0
        "${prefix[@]}" "$runner" "$work/sigrec.script" >/dev/null 2>"$work/sigrec.err" &
        pid=$!
        begun=0
        for _ in $(seq 5000); do  # until the recording's file is open
            opened "$pid" "$work/sigrec" && { begun=1; break; }
            sleep 0.002
        done
        [ "$begun" = 1 ] || fail "$mode: a recording of 10^8 frames had not begun after 5000 looks"
        names=$(ls -A "$work/sigrec" | tr '\n' ' ')
        if [ "$mode" = named ]; then
            [[ $names == .long.gif.??????" " ]] || fail "named: the recording is not under a name beside it: \"$names\""
        else
            [ -z "$names" ] || fail "unnamed: the recording has a name: $names"
        fi
        kill -"$signal" "$pid"
        ended "$pid" "$mode: SIG$signal during a recording"
        [ "$rc" = $((128 + $(kill -l "$signal"))) ] || fail "$mode: SIG$signal during a recording: exit code $rc $(head -c 300 "$work/sigrec.err")"
        left=$(ls -A "$work/sigrec" | tr '\n' ' ')
        [ -z "$left" ] || fail "$mode: SIG$signal during a recording left $left"
    done
done

# File names: in quotes with blanks, quotes and backslashes; UTF-8 shown as
# it is in messages; a NUL or another control character (C1 too), or bytes
# that are not UTF-8, an error shown escaped, nothing written.
mkdir "$work/names" "$work/names/Mijn afbeeldingen"
expect "a quoted name with a blank" "${start}shot \"$work/names/Mijn afbeeldingen/x.png\"\nrecord \"$work/names/Mijn afbeeldingen/x.gif\" 10 2\n" \
    0 "polls 12 beeps 0" ""
expect "quotes and backslashes in a name" "${start}shot \"$work/names/say \\\\\"hi\\\\\" \\\\\\\\o.png\"   # a comment\n" 0 "polls 2 beeps 0" ""
left=$(cd "$work/names" && find . -type f | sort | tr '\n' ' ')
[ "$left" = './Mijn afbeeldingen/x.gif ./Mijn afbeeldingen/x.png ./say "hi" \o.png ' ] || fail "quoted names wrote: $left"
[ "$(identify -format '%w %h' "$work/names/Mijn afbeeldingen/x.png")" = "640 480" ] || fail "the quoted name holds no picture"
# name | script line | message after "line 5: "
while IFS='|' read -r what line message; do
    expect "$what" "${start}${line}\n" 2 "" "zeltravdos-headless: line 5: $message"
done <<EOT
a NUL byte in a name|shot $work/names/a\\0b.png|a control character in "$work/names/a\\x00b.png"
a NUL byte in quotes|shot "$work/names/a\\0b.png"|a control character in "\\"$work/names/a\\x00b.png\\""
a tab in quotes|shot "$work/names/a\\tb.png"|a control character in "\\"$work/names/a\\x09b.png\\""
a quote not closed|shot "$work/names/a b.png|no closing quote in "\\"$work/names/a b.png"
another escape|shot "$work/names/a\\\\nb.png"|a backslash in quotes goes only before " or \\ in "\\"$work/names/a\\\\nb.png\\""
text after the quote|shot "$work/names/a"b.png|no blank after the closing quote in "\\"$work/names/a\\"b.png"
blanks unquoted|shot $work/names/Mijn afbeeldingen/y.png|shot needs one file name; a name with blanks goes in double quotes
record's blanks unquoted|record $work/names/Mijn afbeeldingen/y.gif 10|bad number of frames "afbeeldingen/y.gif" (1 to 10^18); a name with blanks goes in double quotes
record's many blanks|record $work/names/Mijn eigen afbeeldingen/y.gif 10|record needs a file name, a number of frames and perhaps frames per picture; a name with blanks goes in double quotes
a folder with a blank|shot "$work/names/no such/x.png"|cannot write $work/names/no such/x.png: No such file or directory
UTF-8 as it is|shot $work/names/géén/x.png|cannot write $work/names/géén/x.png: No such file or directory
bytes not UTF-8|shot $work/names/g\\xe9\\xe9n/x.png|bytes that are not UTF-8 in "$work/names/g\\xe9\\xe9n/x.png"
bytes not UTF-8 alone|shot $work/names/\\xff\\xfe.png|bytes that are not UTF-8 in "$work/names/\\xff\\xfe.png"
a C1 control|shot $work/names/\\xc2\\x85c1.png|a control character in "$work/names/\\xc2\\x85c1.png"
a C1 control in quotes|shot "$work/names/\\xc2\\x9bc1.png"|a control character in "\\"$work/names/\\xc2\\x9bc1.png\\""
a bad count, no blank meant|record $work/names/r.gif 1e3|bad number of frames "1e3" (1 to 10^18)
frames past the limit|record $work/names/a.gif 9223372036854775807|bad number of frames "9223372036854775807" (1 to 10^18)
frames one past the limit|record $work/names/a.gif 1000000000000000001|bad number of frames "1000000000000000001" (1 to 10^18)
frames per picture past it|record $work/names/a.gif 10 1000000000000000001|bad number of frames per picture "1000000000000000001" (1 to 10^18)
polls past the limit|polls 1000000000000000001|bad number of polls "1000000000000000001" (0 to 10^18)
EOT
left=$(cd "$work/names" && find . -type f | sort | tr '\n' ' ')
[ "$left" = './Mijn afbeeldingen/x.gif ./Mijn afbeeldingen/x.png ./say "hi" \o.png ' ] || fail "bad names wrote: $left"
[ ! -e "$work/names/a" ] || fail "a name with a NUL byte wrote the name before it"
# The largest counts are taken (a recording of 10^18 frames, cut short by Esc).
expect "the largest counts" "${start}key Esc\nrecord $work/names/big.gif 1000000000000000000 1000000000000000000\n" 2 "" \
    'zeltravdos-headless: line 6: the program ended after 1 of 1000000000000000000 frames of the recording'

# Protection: an existing file the user may not write is refused with the
# reason, one replaced keeps its mode (and its owner, for root); links are
# followed only when the user owns them and they lead to a regular file, and
# a refusal says what the link is. Run as an ordinary user where the test is
# root, and as root.
if [ "$(id -u)" = 0 ]; then
    chmod 755 "$work"
    user=nobody
    as_user() { setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"; }
    mkdir "$work/prot" && chown "$user" "$work/prot"
    cd "$work/prot" || exit 1
    echo keep >theirs.png && chmod 444 theirs.png
    echo keep >theirs-open.png && chmod 666 theirs-open.png
    as_user sh -c 'echo keep >mine.png && chmod 600 mine.png && echo keep >mine-ro.png && chmod 400 mine-ro.png &&
        echo keep >mine-aim.png && chmod 640 mine-aim.png && ln -s mine-aim.png mine-link.png &&
        echo keep >root-aim.png && chmod 640 root-aim.png && mkdir folder && ln -s folder mine-to-folder.png &&
        ln -s gone.png mine-dangling.png && mkfifo fifo && ln -s fifo mine-to-fifo.png'
    ln -s root-aim.png root-link.png
    echo keep >for-root.png && chown "$user" for-root.png && chmod 604 for-root.png
    cd - >/dev/null || exit 1
    # who | file | exit code | reason ("" when written) | mode and owner after ("" for none)
    while IFS='|' read -r who file code reason after; do
        run=("$runner" -)
        [ "$who" = user ] && run=(as_user "$runner" -)
        err=$(printf '%bshot %s\n' "$start" "$work/prot/$file" | "${run[@]}" 2>&1 >/dev/null)
        rc=$?
        [ "$rc" = "$code" ] || fail "$who, $file: exit code $rc ($err)"
        if [ -n "$reason" ]; then
            [ "$err" = "zeltravdos-headless: line 5: cannot write $work/prot/$file: $reason" ] || fail "$who, $file: $err"
        else
            [ -z "$err" ] || fail "$who, $file: $err"
        fi
        real=$(readlink -f "$work/prot/$file")
        if [ -z "$after" ]; then
            [ ! -e "$real" ] || fail "$who, $file: made $real"
            continue
        fi
        [ "$(stat -c '%a %U' "$real")" = "$after" ] || fail "$who, $file: $(stat -c '%a %U' "$real") after, expected $after"
        if [ -n "$reason" ] && [ -f "$real" ]; then
            [ "$(head -c 4 "$real")" = keep ] || fail "$who, $file: refused, but changed"
        elif [ -z "$reason" ]; then
            [ "$(identify -format '%w %h' "$real")" = "640 480" ] || fail "$who, $file: no picture"
        fi
    done <<EOT
user|theirs.png|2|Permission denied|444 root
user|theirs-open.png|0||666 $user
user|mine.png|0||600 $user
user|mine-ro.png|2|Permission denied|400 $user
root|mine-link.png|2|a symbolic link of another user|640 $user
user|mine-link.png|0||640 $user
user|root-link.png|2|a symbolic link of another user|640 $user
root|root-link.png|0||640 $user
user|mine-to-folder.png|2|a symbolic link to a folder|755 $user
user|mine-dangling.png|2|a symbolic link to a missing file|
user|mine-to-fifo.png|2|a symbolic link to something other than a regular file|644 $user
root|for-root.png|0||604 $user
EOT
    [ -L "$work/prot/mine-link.png" ] && [ -L "$work/prot/root-link.png" ] || fail "a followed link was replaced"
    [ ! -e "$work/prot/gone.png" ] || fail "a dangling link made its target"
    left=$(ls -A "$work/prot" | grep '^\.' | tr '\n' ' ')
    [ -z "$left" ] || fail "protection cases left $left"
else
    echo "protection cases need root to make a second user's files: not run"
fi

# A closing line that cannot be written is an error with its reason, as
# when standard output is a full disk or closed.
for out in full closed; do
    if [ $out = full ]; then
        printf 'polls 1\n' | "$runner" - >/dev/full 2>"$work/err"
    else
        printf 'polls 1\n' | "$runner" - >&- 2>"$work/err"
    fi
    rc=$?
    reason="No space left on device"
    [ $out = closed ] && reason="Bad file descriptor"
    [ "$rc" = 2 ] || fail "closing line to a $out output: exit code $rc"
    [ "$(cat "$work/err")" = "zeltravdos-headless: cannot write the closing line: $reason" ] ||
        fail "closing line to a $out output: $(cat "$work/err")"
done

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
[ "$(cat "$work/err")" = 'Usage: zeltravdos-headless [SETTING...] SCRIPT
       zeltravdos-headless [SETTING...] -
Try "zeltravdos-headless --help" for more information.' ] || fail "no script: stderr $(cat "$work/err")"
# A start setting off its grid is refused before the script is read.
out=$(printf 'polls 1\n' | "$runner" --ymod=0.5 - 2>"$work/err")
rc=$?
[ "$rc" = 2 ] && [ -z "$out" ] || fail "--ymod=0.5: exit code $rc, stdout \"$out\""
[[ $(head -n 1 "$work/err") == 'zeltravdos-headless: --ymod "0.5": the y axis length takes 0.09 to 1.21, a factor 1.1 apart: 0.09, '* ]] ||
    fail "--ymod=0.5: stderr $(cat "$work/err")"
# After "--" a name that starts with "-" is a script.
printf 'polls 1\n' >"$work/-x"
out=$(cd "$work" && "$runner" -- -x) || fail "-- -x: exit code $?"
[ "$out" = "polls 1 beeps 0" ] || fail "-- -x: stdout \"$out\""

[ "$failures" = 0 ] && echo PASS
exit "$failures"
