#!/usr/bin/env bash
# Windows: the libraries without Qt, cross-built with mingw-w64, and their
# tests run under Wine against the real registry and windows of a prefix made
# for this run.
# Arguments, both optional: the source folder and the number of parallel jobs.
set -euo pipefail
top=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
cd "$top"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

# The same prefix and quiet debug channels as the test preset, and no
# display, so that nothing of Wine's set-up opens a window or waits on one.
export WINEPREFIX=$top/build/windows/wineprefix WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
# A server left from a run by hand would outlive the prefix it serves.
wineserver -k </dev/null >/dev/null 2>&1 || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"

# The wineserver, and the services that the first program of a prefix
# starts, live on after that program and keep the output it had: started
# by a test, they would hold ctest's output pipe open. So the server starts
# first, persistent and detached from every output, then wineboot starts
# the services with no output either, and the tests only ever join them.
start=$SECONDS
status=0
wineserver -p </dev/null >/dev/null 2>&1
# No .NET or HTML engine: their installers are not needed and would ask.
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i </dev/null >/dev/null 2>&1 || status=$?
# With no display the X11 driver cannot load, and with no driver no
# top-level window can be made: the null driver makes them, unseen. The
# prefix starts again so that its desktop, too, runs on that driver (a
# desktop left without one makes windows fail, or wait on it for seconds).
if [ "$status" -eq 0 ]; then
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
        </dev/null >/dev/null 2>&1 || status=$?
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot </dev/null >/dev/null 2>&1 || status=$?
fi
echo "Wine prefix made in $((SECONDS - start)) s"
if [ "$status" -eq 0 ]; then
    mkdir -p "$top/build/reports"
    ctest --preset windows -j "$jobs" --output-junit "$top/build/reports/windows.xml" || status=$?
fi
wineserver -k </dev/null >/dev/null 2>&1 || true
exit "$status"
