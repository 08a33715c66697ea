#!/usr/bin/env bash
# A real Qt 5 image program, LXImage-Qt, shows a logo through the plug-in
# installed into a staging folder: on an X server of its own, with a session
# bus of its own (it will not start without one), the logo opened from the
# command line, as a phone suite's operator logo and as an over-the-air
# bitmap (which LXImage-Qt hands Qt with no name), is found on a screenshot
# cell for cell at 1:1. The screenshots stay in the folder this runs in
# (lximage-qt-nol.png, lximage-qt-otb.png).
# Arguments: cmake, the build folder, the logo program (OnScreenLogo.cpp),
# Qt 5's qmake, lximage-qt.
set -euo pipefail
cmake=$1 build=$2 logo=$3 qmake=$4 lximage=${5:-}
for program in "$lximage" Xvfb dbus-daemon xwininfo import; do
    command -v "$program" >/dev/null || {
        echo "${program:-lximage-qt} is missing: it is among the test packages" >&2
        exit 1
    }
done
out=$PWD
tmp=$(mktemp -d)
xvfb='' bus='' viewer=''

# Each stopped by its process id, whatever way the test ends.
stop() {
    local pid
    for pid in "$viewer" "$bus" "$xvfb"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
        [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap stop EXIT

# shellcheck source=tests/support/wait_for.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/wait_for.sh"
written() { [ -s "$1" ]; }
window_shown() {
    xwininfo -display "$display" -root -tree 2>/dev/null | grep -q "$1 (72x14)"
}

DESTDIR=$tmp/stage "$cmake" --install "$build" --component qt5-imageformats --prefix /usr \
    >/dev/null
plugins=$tmp/stage$("$qmake" -query QT_INSTALL_PLUGINS)

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/display" </dev/null \
    >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
wait_for written "$tmp/display" || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$tmp/display")
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/bus" </dev/null \
    >/dev/null 2>&1 &
bus=$!
wait_for written "$tmp/bus" || { echo "dbus-daemon did not start" >&2; exit 1; }

mkdir -m 0700 "$tmp/runtime"
for suffix in nol otb; do
    "$logo" write "$tmp/logo.$suffix"
    env -i PATH="$PATH" HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
        DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")" QT_QPA_PLATFORM=xcb \
        QT_PLUGIN_PATH="$plugins" "$lximage" "$tmp/logo.$suffix" </dev/null \
        >"$tmp/viewer.log" 2>&1 &
    viewer=$!
    if ! wait_for window_shown "logo.$suffix"; then
        echo "lximage-qt showed no window for logo.$suffix:" >&2
        cat "$tmp/viewer.log" >&2
        exit 1
    fi
    # The window is mapped before its first paint: look again for a while
    # (ten seconds and the screenshots' own time) until the logo is there.
    shot=$out/lximage-qt-$suffix.png
    found=''
    for ((i = 0; i < 100; i++)); do
        import -display "$display" -window root "$shot"
        if "$logo" find "$shot" 2>/dev/null; then
            found=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$found" ] || { echo "logo.$suffix:" >&2; "$logo" find "$shot"; exit 1; }
    kill "$viewer"
    wait "$viewer" 2>/dev/null || true
    viewer=''
done
