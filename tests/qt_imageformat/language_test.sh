#!/usr/bin/env bash
# The plug-in's logged reason inside a Qt program, which sets the locale
# itself: English under an English locale, Italian otherwise:
#   language_test.sh READ_PROBE PLUGINS LOCPATH
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: language_test.sh READ_PROBE PLUGINS LOCPATH" >&2; exit 2; }
probe=$1
# shellcheck source=tests/support/language_runs.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/language_runs.sh"
use_locales "$3"
export QT_PLUGIN_PATH=$2 QT_MESSAGE_PATTERN='%{category}: %{message}'
export LANGUAGE_RUN_KEEP="QT_PLUGIN_PATH QT_MESSAGE_PATTERN"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: >"$dir/empty.nol"
printf 'NLM \001\000\000' >"$dir/cut.nlm"

# The plug-in's first line; Qt's reader then says its own words, Qt's.
# shellcheck disable=SC2016 # expanded by the shell the run starts
reasons=(bash -c '{ "$0" "$1" >/dev/null; } 2>&1 | grep "^lumetta\.imageformat: " | head -n 1'
    "$probe")
expect_languages stdout "lumetta.imageformat: the file is empty" \
    "lumetta.imageformat: il file è vuoto" "${reasons[@]}" "$dir/empty.nol"
expect_languages stdout "lumetta.imageformat: the header is incomplete" \
    "lumetta.imageformat: l'intestazione è incompleta" "${reasons[@]}" "$dir/cut.nlm"
finish
