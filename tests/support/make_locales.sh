#!/usr/bin/env bash
# Makes the locales the language tests run in, into DIR (their LOCPATH), so
# that they need neither root nor the system's generated locales:
#   make_locales.sh DIR
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: make_locales.sh DIR" >&2; exit 2; }
dir=$1
mkdir -p "$dir"
# en_US.ISO-8859-1: a host program whose locale is not UTF-8.
for locale in en_US.UTF-8 it_IT.UTF-8 en_US.ISO-8859-1; do
    [ -e "$dir/$locale/LC_CTYPE" ] || localedef -i "${locale%.*}" -f "${locale#*.}" "$dir/$locale"
    # A locale that does not load would run the tests in C, where the texts
    # are the Italian ones, and pass them wrongly.
    if ! LOCPATH=$dir LC_ALL=$locale locale charmap 2>&1 | grep -qx "${locale#*.}"; then
        echo "make_locales.sh: $locale does not load from $dir" >&2
        exit 1
    fi
done
