#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then starts the viewer (run)
# or runs every test (test).
#
# Packages: tools/packages/run.txt for both, every other list there for test.
# Test stages: tools/test.d/*.sh, in name order, sourced with $top and $jobs set;
# the first that fails ends the run with its status.
set -euo pipefail

usage() { echo "usage: tools/setup.sh run|test" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test) ;; *) usage ;; esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)

package_lists() {
    if [ "$mode" = run ]; then
        echo tools/packages/run.txt
    else
        ls tools/packages/*.txt
    fi
}

install_missing() {
    local missing=() p
    for p in $(cat $(package_lists) | sed 's/#.*//'); do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
}

install_missing

if [ "$mode" = run ]; then
    cmake --preset default -DBUILD_TESTING=OFF >/dev/null
    cmake --build --preset default -j "$jobs"
    cd samples
    exec "$top/build/default/app/lumetta"
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for stage in tools/test.d/*.sh; do
    echo "== ${stage##*/}"
    # shellcheck source=/dev/null
    source "$stage"
done
