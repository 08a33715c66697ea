#pragma once

#include <string>

// What main() learns before the benchmarks run.

namespace lumetta::bench {

// A run that only checks that every benchmark still works
// (--benchmark_min_time=0): the figures that take long to set up use
// smaller folders and fewer keys.
bool smokeRun();
void setSmokeRun(bool smoke);

// The benchmark's own X server, on which this process shows its windows;
// empty when none could be started, with xDisplayError() saying why.
const std::string &xDisplay();
const std::string &xDisplayError();
void setXDisplay(std::string display, std::string error);

} // namespace lumetta::bench
