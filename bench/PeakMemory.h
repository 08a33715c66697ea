#pragma once

#include <functional>

namespace lumetta::bench {

// The high-water mark of this process's resident memory, in KiB, or a
// negative value where the system does not tell it.
double peakMemoryKib();

// The high-water mark of resident memory, in KiB, of a copy of this process
// that runs the phase and ends. Phases measured this way all start from the
// same memory, so a page that one of them happens to touch first does not
// count against the next. Negative where the system does not tell it.
double peakMemoryOfPhase(const std::function<void()> &phase);

} // namespace lumetta::bench
