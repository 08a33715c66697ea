# shellcheck shell=bash
# The real program on an X server of its own (Xvfb) with a window manager
# (openbox): what it sets on its windows, the fonts its controls get, and a
# logo drawn on the screen, and the window in the language its environment
# asks for (tests/x11), in the default and the sanitizer build; and a logo
# shown by Ristretto through the default build's loaders.
# The screenshots stay in build/*/tests/x11.
# Sourced by tools/setup.sh with $top and $jobs set; also runs on its own:
# bash tools/test.d/25-x11.sh [TOP [JOBS]]

x11_stage() (
    set -euo pipefail
    cd "$top"
    # All of the default build, for the staged install that Ristretto reads
    # the logos through (the pixbuf tests' fixture makes it).
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$jobs"
    ctest --preset default -R '^pixbuf_stage$'
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize -j "$jobs" --target lumetta x11_tests
    local out=$top/build/default/tests/x11
    local xvfb='' openbox='' display='' status=0

    # Stopped by process id, whatever way the stage ends.
    # shellcheck disable=SC2317 # run by the trap
    stop() {
        if [ -n "$openbox" ]; then
            kill "$openbox" 2>/dev/null || true
            wait "$openbox" 2>/dev/null || true
        fi
        if [ -n "$xvfb" ]; then
            kill "$xvfb" 2>/dev/null || true
            wait "$xvfb" 2>/dev/null || true
        fi
    }
    trap stop EXIT

    # shellcheck source=tests/support/wait_for.sh
    . "$top/tests/support/wait_for.sh"
    # shellcheck disable=SC2317 # run by wait_for
    display_written() { [ -s "$out/display" ]; }
    # shellcheck disable=SC2317 # run by wait_for
    window_manager_up() {
        xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    }

    # The server picks a free display and writes its number once it accepts
    # connections. 96 dots per inch, and no scaling by Qt.
    rm -f "$out/display" "$out"/*.png
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$out/display" \
        </dev/null >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    if ! wait_for display_written; then
        echo "Xvfb did not start; see $out/xvfb.log" >&2
        return 1
    fi
    display=:$(head -n 1 "$out/display")
    DISPLAY=$display openbox --sm-disable </dev/null >"$out/openbox.log" 2>&1 &
    openbox=$!
    if ! wait_for window_manager_up; then
        echo "openbox did not start; see $out/openbox.log" >&2
        return 1
    fi

    # What a build skipped, each case with its reason, for the test
    # command's closing lines.
    say_skipped() {
        [ -n "${LUMETTA_TEST_NOTES:-}" ] && [ -f "$2" ] || return 0
        awk -v build="$1" '
            /<testcase / { name = $0; sub(/.*classname="/, "", name); sub(/".*/, "", name)
                           test = $0; sub(/.*<testcase name="/, "", test); sub(/".*/, "", test) }
            /<skipped message="/ { reason = $0; sub(/.*&#x0A;/, "", reason); sub(/".*/, "", reason)
                                   gsub(/&apos;/, "\047", reason)
                                   print "skipped in build/" build " (x11): " name "." test " (" reason ")" }
        ' "$2" >>"$LUMETTA_TEST_NOTES"
    }

    # The build the program is shipped as, then the sanitizer build (made by
    # the stage before), which on a real X server also meets the system's
    # libraries that offscreen runs never load.
    local build
    for build in default sanitize; do
        echo "x11 tests of build/$build"
        # The locales the language tests start the program in, as ctest's
        # fixture makes them.
        "$top/tests/support/make_locales.sh" "$top/build/$build/tests/locales" || status=$?
        (
            cd "$top/build/$build/tests/x11"
            unset WAYLAND_DISPLAY QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
            export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
            export XDG_RUNTIME_DIR=$out/runtime
            export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:suppressions=$top/tools/sanitizer/x11-asan.supp"
            export LSAN_OPTIONS="suppressions=$top/tools/sanitizer/x11-lsan.supp:print_suppressions=0"
            export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
            mkdir -p "$XDG_RUNTIME_DIR"
            chmod 0700 "$XDG_RUNTIME_DIR"
            ./x11_tests --gtest_output="xml:$out/$build.xml"
        ) || status=$?
        say_skipped "$build" "$out/$build.xml"
    done
    return "$status"
)

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    top=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
    jobs=${2:-$(nproc 2>/dev/null || echo 2)}
fi
x11_stage
