#include "DirectoryPath.h"
#include "MountOf.h"

namespace lumetta {

std::string mountOf(std::string_view path)
{
    return pathChain(path).front();
}

} // namespace lumetta
