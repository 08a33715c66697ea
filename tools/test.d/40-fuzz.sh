#!/usr/bin/env bash
# Each libFuzzer target for a minute; any finding fails the run.
# Arguments, both optional: the source folder and the number of parallel jobs.
set -euo pipefail
top=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
cd "$top"
CMAKE_BUILD_PARALLEL_LEVEL=$jobs bash tools/fuzz.sh 60 1
