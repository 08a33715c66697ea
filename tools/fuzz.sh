#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz) and runs each for SECONDS
# (default 60) in JOBS processes (default 1). Exits non-zero on the first
# finding; its reproducer is left in build/fuzz/findings/TARGET/, and what the
# runs found new is kept in build/fuzz/corpus/TARGET/ for the next run.
set -euo pipefail

seconds=${1:-60}
workers=${2:-1}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

cmake --preset fuzz >/dev/null
# As many build jobs as CMAKE_BUILD_PARALLEL_LEVEL says, else Ninja's choice.
cmake --build --preset fuzz

# Each target with its seed folders: its own corpus, then the samples and
# the tests' data files.
declare -A seeds=(
    [fuzz_logo_file]="tests/fuzz/corpus/logo_file samples tests/data"
    [fuzz_picture_file]="tests/fuzz/corpus/picture_file"
    [fuzz_pixbuf_loader]="tests/fuzz/corpus/picture_file"
    [fuzz_registry]="tests/fuzz/corpus/registry"
    # Its first byte picks the file: even the providers', odd the countries'.
    [fuzz_network_file]="tests/fuzz/corpus/network_file"
    # Its first byte picks the format as the picture file's picks the name.
    [fuzz_image_reader]="tests/fuzz/corpus/picture_file"
    # The same first byte, and pictures Qt reads (7 a PNG's name, 8 a GIF's).
    [fuzz_convert_read]="tests/fuzz/corpus/convert_read tests/fuzz/corpus/picture_file"
)

status=0
for target in $(printf '%s\n' "${!seeds[@]}" | sort); do
    work=build/fuzz/corpus/$target
    findings=build/fuzz/findings/$target
    log=build/fuzz/$target.log
    rm -rf "$findings"
    mkdir -p "$work" "$findings"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
             -artifact_prefix="$findings/" -print_final_stats=1)
    [ "$workers" -gt 1 ] && options+=(-fork="$workers")
    echo "fuzzing $target for $seconds s with $workers job(s)"
    # In fork mode libFuzzer may exit 0 after a child's crash: a reproducer
    # left behind is a finding all the same.
    # shellcheck disable=SC2086
    if build/fuzz/tests/fuzz/$target "${options[@]}" "$work" ${seeds[$target]} >"$log" 2>&1 &&
        [ -z "$(ls -A "$findings")" ]; then
        grep -E '^#[0-9]+' "$log" | tail -1
    else
        status=1
        echo "FINDING in $target (log: $log; reproducers: $findings/):" >&2
        grep -E -A30 '^==[0-9]+== ?ERROR|runtime error|fuzzer: |deadly signal|Test unit written' \
            "$log" | head -60 >&2
    fi
done
exit "$status"
