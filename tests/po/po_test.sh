#!/usr/bin/env bash
# The translations against the sources' texts:
#   po_test.sh TEMPLATE PO_DIR
# TEMPLATE is the one the build made from the sources. po/lumetta.pot must be
# it (nobody edits it: `cmake --build ... --target update-po` writes it), and
# each language's file must translate every text of it, no more and none
# fuzzy, with the placeholders of its source.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: po_test.sh TEMPLATE PO_DIR" >&2; exit 2; }
template=$1 po=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The date is the one line a fresh template changes of itself.
strip_date() { grep -v '^"POT-Creation-Date:' "$1"; }
if ! diff -u <(strip_date "$po/lumetta.pot") <(strip_date "$template") >"$work/pot.diff"; then
    echo "po/lumetta.pot is not the sources' template (run the update-po target):" >&2
    cat "$work/pot.diff" >&2
    failed=1
fi

while read -r language; do
    case $language in '' | '#'*) continue ;; esac
    file=$po/$language.po
    msgmerge --quiet --no-fuzzy-matching --output-file="$work/$language.po" "$file" "$template"
    untranslated=$(msgattrib --untranslated --no-obsolete "$work/$language.po" | grep -c '^msgid ' || true)
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$work/$language.po" | grep -c '^msgid ' || true)
    stale=$(msgattrib --only-obsolete "$work/$language.po" | grep -c '^#~ msgid ' || true)
    if [ "$untranslated" -gt 0 ]; then
        echo "$file: texts without a translation:" >&2
        msgattrib --untranslated --no-obsolete "$work/$language.po" | grep -A1 '^msgid ' >&2
        failed=1
    fi
    if [ "$fuzzy" -gt 0 ]; then
        echo "$file: fuzzy translations:" >&2
        msgattrib --only-fuzzy --no-obsolete "$work/$language.po" | grep -A1 '^msgid ' >&2
        failed=1
    fi
    if [ "$stale" -gt 0 ]; then
        echo "$file: translations of texts the sources no longer have:" >&2
        msgattrib --only-obsolete "$work/$language.po" | grep '^#~ msgid ' >&2
        failed=1
    fi
    # Placeholders: a translation's must be its source's, in number and kind.
    if ! msgfmt --check --output-file=/dev/null "$work/$language.po" 2>"$work/check.log"; then
        echo "$file:" >&2
        cat "$work/check.log" >&2
        failed=1
    fi
done <"$po/LINGUAS"
exit "$failed"
