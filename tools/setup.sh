#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then starts the viewer (run)
# or runs every test (test).
#
# Packages: tools/packages/run.txt for both, every other list there for test.
# Test stages: tools/test.d/*.sh, in name order, each run as
# `bash STAGE TOP JOBS`; the first that fails ends the run with its status.
set -euo pipefail

usage() {
    echo "usage: tools/setup.sh run|test" >&2
    exit 2
}
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run | test) ;; *) usage ;; esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)

fail() {
    echo "tools/setup.sh: $*" >&2
    exit 1
}

# Qt needs a display to open the window on; a platform the user has chosen
# is theirs to answer for.
check_graphical_session() {
    [ -n "${QT_QPA_PLATFORM:-}" ] && return
    [ -n "${DISPLAY:-}" ] && return
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        # Without this Qt tries X11 first and gives up.
        export QT_QPA_PLATFORM=wayland
        return
    fi
    fail "'run' needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set):" \
        "start it from a terminal of your desktop, or use 'test', which needs none."
}

# The lists hold names separated by spaces and line ends, and # comments;
# each name stands in one list only, so that it has one reason. Fills the
# caller's array missing with the names not installed yet.
missing_packages() {
    local lists=(tools/packages/run.txt) packages package status twice
    if [ "$mode" = test ]; then
        lists=(tools/packages/*.txt)
    fi
    read -r -a packages -d '' < <(sed 's/#.*//' "${lists[@]}") || true
    twice=$(printf '%s\n' "${packages[@]}" | sort | uniq -d | paste -sd ' ' -)
    [ -z "$twice" ] || fail "listed more than once in tools/packages/: $twice"
    missing=()
    for package in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing+=("$package")
    done
}

# sudo -v asks for the password when one is needed, and refuses a user whom
# the sudoers file does not name.
check_sudo() {
    local user
    user=$(id -un)
    if ! command -v sudo >/dev/null; then
        fail "installing packages needs root: run this command as root, or install sudo first" \
            "(as root: apt-get install sudo; adduser $user sudo; then log in again)."
    fi
    if ! { sudo -n true 2>/dev/null || sudo -v; }; then
        fail "installing packages needs root: run this command as root, or from a terminal as" \
            "a user that may use sudo (as root: adduser $user sudo, then log in again)."
    fi
}

install_missing() {
    local missing sudo=()
    missing_packages
    [ ${#missing[@]} -eq 0 ] && return
    if [ "$(id -u)" -ne 0 ]; then
        check_sudo
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
}

if [ "$mode" = run ]; then
    check_graphical_session
    install_missing
    cmake --preset run >/dev/null
    cmake --build --preset run -j "$jobs"
    cd samples
    exec "$top/build/run/app/lumetta"
fi

# The tests the stages' ctest runs left out, from their reports: each
# named, with the reason its skip gave (the line after "FILE:LINE: Skipped"),
# one line for each reason.
say_skipped() {
    local reports=(build/reports/*.xml)
    [ -e "${reports[0]}" ] || return 0
    awk '
        function text(s) {
            gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
            gsub(/&apos;/, "\047", s); gsub(/&amp;/, "\\&", s)
            return s
        }
        FNR == 1 { build = FILENAME; sub(/.*\//, "", build); sub(/\.xml$/, "", build) }
        /<testcase / {
            skipped = $0 ~ /status="notrun"/
            name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
            reason = "not run"
        }
        skipped && after_skip { reason = text($0) }
        { after_skip = $0 ~ /: Skipped$/ }
        /<\/testcase>/ && skipped {
            key = build SUBSEP reason
            if (key in names) names[key] = names[key] ", " text(name)
            else { order[++keys] = key; names[key] = text(name) }
            skipped = 0
        }
        END {
            for (i = 1; i <= keys; i++) {
                split(order[i], part, SUBSEP)
                print "skipped in build/" part[1] ": " names[order[i]] " (" part[2] ")"
            }
        }
    ' "${reports[@]}"
}

install_missing
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
rm -rf build/reports
# Stages write here what they skipped, so that it is said again at the end.
export LUMETTA_TEST_NOTES=$top/build/test-notes.txt
mkdir -p build
: >"$LUMETTA_TEST_NOTES"
passed=()
for stage in tools/test.d/*.sh; do
    name=$(basename "$stage" .sh)
    echo "== $name"
    status=0
    bash "$stage" "$top" "$jobs" || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$LUMETTA_TEST_NOTES"
        echo "passed: ${passed[*]:-none}; failed: $name"
        say_skipped
        exit "$status"
    fi
    passed+=("$name")
done
cat "$LUMETTA_TEST_NOTES"
echo "passed: ${passed[*]}"
say_skipped
