#!/usr/bin/env bash
# The loaders' errors and descriptions inside a host program, through the
# staged install: in English under an English locale, in Italian otherwise,
# and in UTF-8 whatever the locale's character set:
#   language_test.sh PROBE STAGE LOCPATH
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: language_test.sh PROBE STAGE LOCPATH" >&2; exit 2; }
probe=$1 stage=$2
# shellcheck source=tests/support/language_runs.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/language_runs.sh"
use_locales "$3"
# The staged loaders, and the staged MIME database that tells their files.
export GDK_PIXBUF_MODULE_FILE=$stage/loaders.cache XDG_DATA_DIRS=$stage/usr/share \
    XDG_DATA_HOME=$stage/home
export LANGUAGE_RUN_KEEP="GDK_PIXBUF_MODULE_FILE XDG_DATA_DIRS XDG_DATA_HOME"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A logo manager file's header, cut short.
printf 'NLM \001\000\000' >"$dir/cut.nlm"

expect_languages stdout "Cannot read the logo: the header is incomplete." \
    "Impossibile leggere il logo: l'intestazione è incompleta." "$probe" load "$dir/cut.nlm"
nbsp=$'\u00a0'
english_save="Cannot write the picture: the picture is 100${nbsp}×${nbsp}70 cells and the NSL format holds at most 96${nbsp}×${nbsp}65."
expect_languages stdout "$english_save" \
    "Impossibile scrivere l'immagine: l'immagine è di 100${nbsp}×${nbsp}70 punti e il formato NSL ne tiene al più 96${nbsp}×${nbsp}65." \
    "$probe" save nsl 100 70
# A GError is UTF-8 in any locale: "×" is c3 97, a no-break space c2 a0.
expect_in en_US.ISO-8859-1 stdout "$english_save" "$probe" save nsl 100 70
if ! in_locale en_US.ISO-8859-1 "$probe" save nsl 100 70 | od -An -tx1 | tr -d '\n' |
    grep -q 'c2 a0 c3 97 c2 a0'; then
    echo "FAIL: the error under ISO-8859-1 has no UTF-8 \"×\"" >&2
    failures=$((failures + 1))
fi

# gdk-pixbuf translates the description through the domain the cache names.
if ! grep -q '^"nol" [0-9]* "lumetta" "Nokia operator logo"' "$GDK_PIXBUF_MODULE_FILE"; then
    echo "FAIL: the cache does not name the lumetta domain for nol's description" >&2
    failures=$((failures + 1))
fi
expect_languages stdout "Nokia operator logo" "Nokia operator logo" "$probe" describe nol
finish
