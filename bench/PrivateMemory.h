#pragma once

namespace lumetta::bench {

// The memory that only this process has written, in KiB: Private_Dirty of
// /proc/self/smaps_rollup (its heap, stacks and relocated data). Private_Clean
// is left out: it is library code that counts as private only while no other
// process maps it, some 20 MiB for a Qt program alone, about 1 MiB beside
// another, so it says more about the machine than the program. Negative
// where the system does not tell it.
double privateMemoryKib();

} // namespace lumetta::bench
