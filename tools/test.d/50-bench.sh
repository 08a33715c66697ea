# The benchmarks still build and run, each once and briefly; no time is
# checked here, only that none of them stops with an error.
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"
build/bench/bench/lumetta_bench --benchmark_min_time=0
