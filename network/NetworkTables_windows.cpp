#include "NetworkTables.h"

namespace lumetta {

// No expat in the cross build, and no databases on Windows: the code alone.
NetworkTables NetworkTables::read(const NetworkFiles &)
{
    return NetworkTables{};
}

} // namespace lumetta
