#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The lesson guide's pictures are what their script makes, byte for byte,
# for every language with a guide; each picture's settings are its step's
# command lines, link and address in that language's guide, which shows its
# own language's picture; what the guide quotes of a screen is that screen's
# text in its language: zeltravdos's labels, and the sentences of the
# figures ("Wat je ziet" on the page, "Getallen en legenda" in zeltrav4).
# Usage: lesson_test.sh ZELTRAVDOS_HEADLESS LESSON_DIR
set -uo pipefail
headless=$1
lesson=$2
source_root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

languages=()
for guide in "$lesson"/*/index.html; do languages+=("$(basename "$(dirname "$guide")")"); done
[ "${#languages[@]}" -ge 2 ] || fail "guides only in ${languages[*]}"

bash "$lesson/make-pictures" "$headless" "$work/pictures" || fail "make-pictures failed"
made=$(cd "$work/pictures" && find . -type f | sort)
committed=$(cd "$lesson/pictures" && find . -type f | sort)
[ "$made" = "$committed" ] || fail "the script makes \"$made\", the tree holds \"$committed\""
for name in $made; do
    cmp -s "$work/pictures/$name" "$lesson/pictures/$name" ||
        fail "$name differs from what make-pictures makes: run make docs"
done

# The steps: NAME SETTINGS from the script's lines "picture NAME POLLS SETTINGS...".
steps=$(sed -nE 's/^ *picture ([^ ]+) [0-9]+ (.*)$/\1 \2/p' "$lesson/make-pictures")
[ "$(wc -l <<<"$steps")" -ge 7 ] || fail "the script has only $(wc -l <<<"$steps") pictures"
for language in "${languages[@]}"; do
    guide=$lesson/$language/index.html
    text=$(<"$guide")
    [ -d "$lesson/pictures/$language" ] || fail "$language: no pictures/$language/"
    while read -r name settings; do
        query=$(sed -E 's/--([a-z]+) ([^ ]+)/\1=\2/g; s/ /\&amp;/g' <<<"$settings")\&amp\;lang=$language
        commands="<pre>LANGUAGE=$language zeltravdos $settings"$'\n'"LANGUAGE=$language zeltrav4 ${settings#--direct 1 }</pre>"
        [[ $text == *"$commands"* ]] || fail "$language: no step runs zeltravdos and zeltrav4 with $settings ($name)"
        grep -qF "<a href=\"../../?$query\">?$query</a>" "$guide" || fail "$language: no link ?$query ($name)"
        grep -qF "<code>?$query</code>" "$guide" || fail "$language: the installed guide does not give ?$query ($name)"
        grep -qF "src=\"../pictures/$language/$name.png\"" "$guide" || fail "$language: $name.png not shown"
    done <<<"$steps"
    # The page and the programs open in the guide's language, the worksheet's addresses are the steps'.
    for sheet in "$lesson/$language"/*.html; do
        others=$(grep -oE 'lang=[a-z]+|LANGUAGE=[a-z]+' "$sheet" | grep -v "=$language\$" | sort -u | tr '\n' ' ')
        [ -z "$others" ] || fail "$language: $(basename "$sheet") asks for $others"
        [ "$sheet" = "$guide" ] && continue
        while read -r address; do
            grep -qF "<a href=\"../../$address\">" "$guide" || fail "$language: $(basename "$sheet") gives $address, no step's"
        done < <(grep -o 'class="address">?[^<]*<' "$sheet" | sed 's/^class="address">//; s/<$//')
    done
done

for page in "$lesson"/*/*.html; do
    for src in $(grep -o 'src="[^"]*"' "$page" | sed 's/src="//; s/"$//'); do
        [ -f "$(dirname "$page")/$src" ] || fail "$page shows $src, which is missing"
    done
done

# A label of zeltravdos as its catalogue has it: "#" a digit, "+#.##" a
# number with its sign, "&" a text put in; trailing blanks left out.
mask_pattern() {
    sed -E 's/ +$//; s/\+?#\.##/\x01/g; s/#/\x02/g; s/&/\x03/g; s/[][\\.^$*+?(){}|/]/\\&/g;
        s/\x01/[-+ ]?[0-9]\\.[0-9]{2}/g; s/\x02/[0-9 ]/g; s/\x03/.*/g; s/^/^/; s/$/$/'
}
# Text from HTML: one line, the few entities the guides use undone.
html_text() { sed "s/&amp;/\&/g; s/&lt;/</g; s/&gt;/>/g; s/&#39;/'/g; s/&prime;/′/g"; }
for language in "${languages[@]}"; do
    page_dir=$lesson/$language
    catalogue=$source_root/dos/scene/catalogue_$language.cpp
    [ -f "$catalogue" ] || { fail "$language: no zeltravdos catalogue $catalogue"; continue; }
    grep -o 'CatalogueEntry{[A-Za-z0-9]*, "[^"]*"}' "$catalogue" | sed -E 's/^[^"]*"//; s/"\}$//' |
        while IFS= read -r mask; do mask_pattern <<<"$mask"; done >"$work/masks-$language"
    quotes=0
    while IFS= read -r quote; do
        quotes=$((quotes + 1))
        grep -qEf "$work/masks-$language" <<<"$quote" || fail "$language: \"$quote\" is no text of zeltravdos's screen"
    done < <(cat "$page_dir"/*.html | tr '\n' ' ' | grep -o '<code class="screen">[^<]*</code>' |
        sed 's/<[^>]*>//g' | html_text)
    [ "$quotes" -ge 3 ] || fail "$language: only $quotes quotes of the screen"

    # zeltrav4's texts in every language are in its catalogues, Dutch as the source.
    sed "s/&apos;/'/g; s/&quot;/\"/g; s/&amp;/\&/g" "$source_root"/win/i18n/*.ts >"$work/zeltrav4-texts"
    quotes=0
    while IFS= read -r quote; do
        quotes=$((quotes + 1))
        # The parts between the numbers, which the programs put in (a decimal point or comma, as the language writes it).
        while IFS= read -r part; do
            [ -n "$part" ] || continue
            grep -rqF -- "$part" "$source_root/dos/app/web" || fail "$language: the page has no text \"$part\" (in \"$quote\")"
            grep -qF -- "$part" "$work/zeltrav4-texts" || fail "$language: zeltrav4 has no text \"$part\" (in \"$quote\")"
        done < <(sed -E 's/[-+]?[0-9]+[.,][0-9]{3}/\n/g' <<<"$quote")
    done < <(tr '\n' ' ' <"$page_dir/index.html" | grep -o '<q class="figures">[^<]*</q>' | sed 's/<[^>]*>//g' |
        sed -E 's/ +/ /g' | html_text)
    [ "$quotes" -ge 5 ] || fail "$language: only $quotes quotes of the figures"
done

[ "$failures" = 0 ] && echo "lesson: pictures, steps and quoted screens agree in ${languages[*]}"
exit $((failures > 0))
