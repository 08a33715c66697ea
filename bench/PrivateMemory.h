#pragma once

namespace lumetta::bench {

// The memory that only this process uses, in KiB: Private_Clean plus
// Private_Dirty of /proc/self/smaps_rollup, the library pages shared with
// other programs left out. Negative where the system does not tell it.
double privateMemoryKib();

} // namespace lumetta::bench
