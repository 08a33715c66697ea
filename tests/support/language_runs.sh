# shellcheck shell=bash
# Runs a program in the locales a user may have and checks what it prints in
# each: English under an English locale, the Italian source in an Italian
# one, in C, C.UTF-8 and with no LANG. Each run starts from an empty
# environment, but for what the tests' build needs (sanitizers, Qt's
# platform) and the variables given in LANGUAGE_RUN_KEEP; each locale is
# checked to load first, so that a missing one fails instead of passing in
# Italian. Source it, call use_locales, then expect_languages.

failures=0
locales=

# use_locales DIR: the LOCPATH the test's locales were made in.
use_locales() {
    locales=$1
}

# The variables a run keeps from the test's environment.
kept_environment() {
    local name
    for name in PATH HOME TMPDIR ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS QT_QPA_PLATFORM \
        ${LANGUAGE_RUN_KEEP:-}; do
        [ -n "${!name+set}" ] && printf '%s=%s\n' "$name" "${!name}"
    done
}

# in_locale LANG_VALUE COMMAND...: LANG_VALUE "-" leaves LANG unset.
in_locale() {
    local lang=$1
    shift
    local -a environment
    mapfile -t environment < <(kept_environment)
    environment+=("LOCPATH=$locales")
    [ "$lang" = - ] || environment+=("LANG=$lang")
    env -i "${environment[@]}" "$@"
}

# The locale must load, with its character set, or the test is void.
check_locale() {
    local lang=$1 charmap
    [ "$lang" = - ] || [ "$lang" = C ] && return 0
    charmap=$(in_locale "$lang" locale charmap 2>/dev/null)
    if [ "$charmap" != "${lang#*.}" ]; then
        echo "FAIL: the locale $lang does not load (charmap \"$charmap\")" >&2
        exit 1
    fi
}

# What COMMAND printed on STREAM: stderr, stdout or stdout1 (its first line).
printed() {
    local stream=$1 lang=$2
    shift 2
    case $stream in
    stderr) { in_locale "$lang" "$@" >/dev/null; } 2>&1 ;;
    stdout) in_locale "$lang" "$@" 2>/dev/null ;;
    stdout1) in_locale "$lang" "$@" 2>/dev/null | head -n 1 ;;
    esac
}

# expect_in LANG STREAM EXPECTED COMMAND...
expect_in() {
    local lang=$1 stream=$2 expected=$3 got
    shift 3
    check_locale "$lang"
    got=$(printed "$stream" "$lang" "$@" || true)
    if [ "$got" != "$expected" ]; then
        printf 'FAIL: LANG=%s %s\n  %s printed:\n%s\n  expected:\n%s\n' "$lang" "$*" "$stream" \
            "$got" "$expected" >&2
        failures=$((failures + 1))
    fi
}

# expect_languages STREAM ENGLISH ITALIAN COMMAND...
expect_languages() {
    local stream=$1 english=$2 italian=$3 lang
    shift 3
    expect_in en_US.UTF-8 "$stream" "$english" "$@"
    for lang in it_IT.UTF-8 C.UTF-8 C -; do
        expect_in "$lang" "$stream" "$italian" "$@"
    done
}

# Ends the test with the failures' count as its status.
finish() {
    [ "$failures" -eq 0 ] || { echo "$failures failed" >&2; exit 1; }
    echo "all passed"
}
