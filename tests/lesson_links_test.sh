#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every link of the lesson guide leads somewhere where the guide is read.
# Published, the guide is copied to lesson/ beside the web page's
# index.html, as the page's build copies it, and its step links open the
# page in the guide's language. Installed (cmake --install), its pages have
# no link to a page that is not there: each step gives its commands, and the
# menu entry that starts it where a desktop entry has one, with that
# action's own name and settings.
# Usage: lesson_links_test.sh CMAKE BUILD_DIR LESSON_DIR APPLICATIONS_DIR
set -uo pipefail
cmake=$1 build=$2 lesson=$3 applications=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check_links ROOT: every href of every page below ROOT names a file inside
# ROOT, and an id in it where it names one. Writes the links that carry a
# query to descriptor 3, as "PAGE HREF", for the caller to judge.
check_links() {
    local root page href path fragment target
    root=$(realpath "$1")
    while IFS= read -r page; do
        while read -r href; do
            [[ $href == data:* ]] && continue
            [[ $href == *://* || $href == /* ]] && { fail "${page#"$root"/} links outside the guide: $href"; continue; }
            path=${href%%#*} fragment=
            [[ $href == *#* ]] && fragment=${href#*#}
            [[ $path == *\?* ]] && echo "${page#"$root"/} $href" >&3
            path=${path%%\?*}
            if [ -z "$path" ]; then target=$page; else target=$(realpath -m "$(dirname "$page")/$path"); fi
            [ -d "$target" ] && target=$target/index.html
            [[ $target == "$root"/* ]] || { fail "${page#"$root"/}: $href leaves ${root##*/}/"; continue; }
            [ -f "$target" ] || { fail "${page#"$root"/}: $href names ${target#"$root"/}, which is not there"; continue; }
            [ -z "$fragment" ] || grep -qF "id=\"$fragment\"" "$target" || fail "${page#"$root"/}: $href: no id $fragment"
        done < <(grep -o 'href="[^"]*"' "$page" | sed 's/^href="//; s/"$//; s/&amp;/\&/g')
    done < <(find "$root" -name '*.html' | sort)
}

# Published: the page's folder, whose index.html the step links open, with the guide in lesson/
# (its pages, style sheet and pictures).
page=$work/page
mkdir -p "$page/lesson"
touch "$page/index.html"
(cd "$lesson" && find . \( -name '*.html' -o -name '*.css' -o -name '*.png' \) -exec cp --parents {} "$page/lesson" \;)
check_links "$page" 3>"$work/page-queries"
[ "$(wc -l <"$work/page-queries")" -ge 14 ] || fail "the published guides open the page only $(wc -l <"$work/page-queries") times"
while read -r from href; do
    [[ $href == ../../\?* ]] || fail "$from: $href does not open the page"
    language=$(sed -n 's/.*<html lang="\([a-z]*\)".*/\1/p' "$page/$from")
    [[ "&${href#*\?}&" == *"&lang=$language&"* ]] || fail "$from: $href does not open the page in its language, $language"
done <"$work/page-queries"

# Installed: into a prefix of its own.
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" --component lesson >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
installed=$prefix/share/doc/zeltrav/lesson
[ -f "$installed/nl/index.html" ] || fail "no installed guide in $installed"
check_links "$installed" 3>"$work/installed-queries"
while read -r from href; do fail "installed $from: $href opens a page that is not there"; done <"$work/installed-queries"
for guide in "$installed"/*/index.html; do
    language=$(basename "$(dirname "$guide")")
    ! grep -qE 'on-page|hidden' "$guide" || fail "installed $language: a part for the web page is left, or one for here hidden"
    steps=$(grep -c '<pre>LANGUAGE=' "$guide")
    [ "$steps" -ge 7 ] || fail "installed $language: commands for only $steps steps"
    [ "$(grep -c 'class="step-meta installed"' "$guide")" = "$steps" ] || fail "installed $language: a step has no line of its own for here"
done

# The menu entries a guide names: the action's own name in the guide's
# language and, in the commands that follow, the action's settings.
action_field() {  # ENTRY ACTION KEY: the field KEY of that action, Name[LL] falling back to Name
    awk -v head="[Desktop Action $2]" -v key="$3" -v plain="${3%%\[*}" '
        $0 == head {on = 1; next} /^\[/ {on = 0}
        on && index($0, key "=") == 1 {found = substr($0, length(key) + 2)}
        on && index($0, plain "=") == 1 {fallback = substr($0, length(plain) + 2)}
        END {print (found != "" ? found : fallback)}' "$1"
}
settings_of() { sed -E 's/^(LANGUAGE=[a-z]+ )?[a-z0-9]+ //; s/ --/\n--/g' | sort; }
actions=$(sed -n 's/^\[Desktop Action \(.*\)\]$/\1/p' "$applications"/*.desktop | sort -u)
for guide in "$installed"/*/index.html; do
    language=$(basename "$(dirname "$guide")")
    for action in $actions; do
        line=$(grep -n "data-action=\"$action\"" "$guide" | head -1 | cut -d: -f1)
        [ -n "$line" ] || { fail "installed $language: no step names the menu entry $action"; continue; }
        named=$(sed -n "${line}s/.*data-action=\"$action\">\([^<]*\)<.*/\1/p" "$guide")
        commands=$(tail -n +"$line" "$guide" | sed -n '/<pre>/,/<\/pre>/p' | sed '/<\/pre>/q' | sed 's/<\/*pre>//g')
        for entry in "$applications"/*.desktop; do
            name=$(action_field "$entry" "$action" "Name[$language]")
            [ "$named" = "$name" ] || fail "installed $language: $action is \"$named\", $(basename "$entry") calls it \"$name\""
            exec=$(action_field "$entry" "$action" Exec)
            program=${exec%% *}
            step=$(grep -E "^(LANGUAGE=[a-z]+ )?$program " <<<"$commands")
            [ "$(settings_of <<<"$step")" = "$(settings_of <<<"$exec")" ] ||
                fail "installed $language: the step of $action runs \"$step\", its menu entry \"$exec\""
        done
    done
done

[ "$failures" = 0 ] && echo "lesson links: every link leads to its file, published and installed"
exit $((failures > 0))
