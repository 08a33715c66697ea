#!/usr/bin/env bash
# The whole suite, built as the program is.
# Arguments, both optional: the source folder and the number of parallel jobs.
set -euo pipefail
top=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
cd "$top"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
# The report names what was skipped and why (tools/setup.sh says it).
mkdir -p build/reports
ctest --preset default -j "$jobs" --output-junit "$top/build/reports/default.xml"
