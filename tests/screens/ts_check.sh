#!/usr/bin/env bash
# Runs lupdate over the game's sources into copies of the translation files and fails when a text of
# the translated windows is unfinished (new, changed or never translated) in any language.
# Usage: ts_check.sh LUPDATE SOURCE_DIR CONTEXT...
set -euo pipefail
lupdate=$1 source=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source"/translations/*.ts "$work"/
"$lupdate" -silent -locations none -no-obsolete "$source/src" -ts "$work"/*.ts
status=0
for ts in "$work"/*.ts; do
    for context in "$@"; do
        # The messages of one context, each on one line: "source<TAB>translation-type".
        unfinished=$(awk -v want="$context" '
            /<name>/ { gsub(/.*<name>|<\/name>.*/, ""); name = $0 }
            /<source>/ { text = $0; gsub(/.*<source>|<\/source>.*/, "", text) }
            /<translation type="unfinished"/ && name == want { print text }
            /<translation\/>/ && name == want { print text }' "$ts")
        if [ -n "$unfinished" ]; then
            while IFS= read -r line; do
                echo "$(basename "$ts"): $context: unfinished: \"$line\""
            done <<<"$unfinished"
            status=1
        fi
        grep -q "<name>$context</name>" "$ts" || { echo "$(basename "$ts"): no texts of $context"; status=1; }
    done
done
[ $status -eq 0 ] && echo "every text of $* is translated in $(cd "$work" && ls *.ts | tr '\n' ' ')"
exit $status
