#pragma once

namespace lumetta::bench {

// The start-up figures, whose number of launches depends on smokeRun(), so
// they are registered once main() knows it.
void registerStartUp();

} // namespace lumetta::bench
