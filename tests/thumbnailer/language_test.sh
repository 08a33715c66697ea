#!/usr/bin/env bash
# The thumbnailer's refusals and usage errors in the user's language, and in
# Italian alone where its catalogue is missing:
#   language_test.sh THUMBNAILER LOCPATH
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: language_test.sh THUMBNAILER LOCPATH" >&2; exit 2; }
program=$1
# shellcheck source=tests/support/language_runs.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/language_runs.sh"
use_locales "$2"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: >"$dir/empty.nol"

refusal_it="Impossibile leggere il logo \"$dir/empty.nol\": il file è vuoto."
expect_languages stderr "Cannot read the logo \"$dir/empty.nol\": the file is empty." \
    "$refusal_it" "$program" -s 64 "$dir/empty.nol" "$dir/out.png"
expect_languages stderr \
    "lumetta-thumbnailer: invalid size: \"0\" (from 1 to 16384)
Usage: lumetta-thumbnailer -s SIZE LOGO PNG" \
    "lumetta-thumbnailer: dimensione non valida: \"0\" (da 1 a 16384)
Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG" \
    "$program" -s 0 "$dir/empty.nol" "$dir/out.png"

# A copy with no share/locale beside it: Italian, and not a word more.
mkdir "$dir/bin"
cp "$program" "$dir/bin/"
expect_in en_US.UTF-8 stderr "$refusal_it" \
    "$dir/bin/$(basename "$program")" -s 64 "$dir/empty.nol" "$dir/out.png"
finish
