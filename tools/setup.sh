#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then starts the viewer (run)
# or runs every test (test).
set -euo pipefail

usage() { echo "usage: tools/setup.sh run|test" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test) ;; *) usage ;; esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

packages_for() {
    local wanted=$1
    sed -n 's/^\([a-z-]*\):\(.*\)$/\1 \2/p' tools/debian-packages.txt | while read -r group list; do
        if [ "$group" = run ] || [ "$group" = "$wanted" ]; then
            echo "$list"
        fi
    done
}

install_missing() {
    local missing=()
    for p in $(packages_for "$1"); do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

install_missing "$mode"

jobs=$(nproc 2>/dev/null || echo 2)

if [ "$mode" = run ]; then
    cmake --preset default -DBUILD_TESTING=OFF >/dev/null
    cmake --build --preset default -j "$jobs"
    cd samples
    exec "$top/build/default/app/lumetta"
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
