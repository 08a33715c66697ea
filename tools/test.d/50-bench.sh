#!/usr/bin/env bash
# The benchmarks still build and run, each once and briefly; no time is
# checked here, only that none of them stops with an error.
# Arguments, both optional: the source folder and the number of parallel jobs.
set -euo pipefail
top=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
cd "$top"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"
build/bench/bench/lumetta_bench --benchmark_min_time=0
