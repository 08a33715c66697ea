#!/usr/bin/env bash
# The plug-in of one Qt installed by its component into a staging folder
# (DESTDIR, never this machine's own /usr), read from there by the test
# program of that Qt.
# Arguments: cmake, the build folder, the Qt's major version, its test
# program, and its program that answers -query (qtpaths or qmake).
set -euo pipefail
cmake=$1 build=$2 major=$3 tests=$4 query=$5
plugins=$("$query" -query QT_INSTALL_PLUGINS)
qt_prefix=$("$query" -query QT_INSTALL_PREFIX)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# The one file the component installs, at the path a packager can predict.
only_file() {
    local found
    found=$(cd "$stage" && find . -type f -o -type l)
    [ "$found" = "./${1#/}" ] || fail "installed: ${found:-nothing}; expected only $1"
}

# Under /usr, the plug-in lands in Qt's own folder.
DESTDIR=$stage "$cmake" --install "$build" --component "qt$major-imageformats" --prefix /usr \
    >/dev/null
only_file "$plugins/imageformats/liblumetta.so"
QT_PLUGIN_PATH=$stage$plugins "$tests" \
    --gtest_filter='ImagePlugin.IsFound*:ImagePlugin.ReadsEvery*:ImagePlugin.PlaysA*'

# Under any other prefix, the same folder below that prefix, and nothing
# reaches Qt's own.
rm -rf "${stage:?}"/*
DESTDIR=$stage "$cmake" --install "$build" --component "qt$major-imageformats" \
    --prefix /opt/lumetta >/dev/null
only_file "/opt/lumetta${plugins#"$qt_prefix"}/imageformats/liblumetta.so"
