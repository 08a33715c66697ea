#include "NetworkFiles.h"

namespace lumetta {

NetworkFiles NetworkFiles::installed()
{
#ifdef LUMETTA_SERVICE_PROVIDERS_FILE
    return NetworkFiles{LUMETTA_SERVICE_PROVIDERS_FILE, LUMETTA_COUNTRIES_FILE};
#else
    return NetworkFiles{};
#endif
}

} // namespace lumetta
