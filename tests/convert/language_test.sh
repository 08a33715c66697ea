#!/usr/bin/env bash
# lumetta-convert's refusals and help in the user's language, and in Italian
# alone where its catalogue is missing:
#   language_test.sh CONVERT LOCPATH SAMPLES
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: language_test.sh CONVERT LOCPATH SAMPLES" >&2; exit 2; }
program=$1
samples=$3
# shellcheck source=tests/support/language_runs.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/language_runs.sh"
use_locales "$2"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$samples/faro.nol" "$dir/"

# One frame, a count in each language's plural form.
refusal_it="Impossibile convertire \"$dir/faro.nol\": non ha l'immagine 3: ne ha una sola."
expect_languages stderr "Cannot convert \"$dir/faro.nol\": it has no frame 3: it has only one." \
    "$refusal_it" "$program" --frame 3 "$dir/faro.nol" "$dir/out.png"
expect_languages stdout1 "Usage: lumetta-convert [OPTIONS] INPUT OUTPUT" \
    "Uso: lumetta-convert [OPZIONI] INGRESSO USCITA" "$program" --help
expect_languages stderr "lumetta-convert: invalid threshold: \"300\" (from 0 to 255)
Usage: lumetta-convert [OPTIONS] INPUT OUTPUT
       lumetta-convert [OPTIONS] --to FORMAT -d FOLDER INPUT...
       lumetta-convert --info [--json] FILE..." \
    "lumetta-convert: soglia non valida: \"300\" (da 0 a 255)
Uso: lumetta-convert [OPZIONI] INGRESSO USCITA
     lumetta-convert [OPZIONI] --to FORMATO -d CARTELLA INGRESSO...
     lumetta-convert --info [--json] FILE..." \
    "$program" --threshold 300 "$dir/faro.nol" "$dir/out.png"
# The closing line of several files, both counts through plural forms.
mkdir "$dir/out"
expect_languages stderr "Cannot convert \"$dir/faro.nol\": it has no frame 2: it has only one.
0 files converted, 1 refused." \
    "Impossibile convertire \"$dir/faro.nol\": non ha l'immagine 2: ne ha una sola.
0 file convertiti, 1 rifiutato." \
    "$program" --frame 2 --to png -d "$dir/out" "$dir/faro.nol"

mkdir "$dir/bin"
cp "$program" "$dir/bin/"
expect_in en_US.UTF-8 stderr "$refusal_it" \
    "$dir/bin/$(basename "$program")" --frame 3 "$dir/faro.nol" "$dir/out.png"
finish
