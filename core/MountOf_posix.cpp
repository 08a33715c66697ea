#include "FilePrefix.h"
#include "MountOf.h"
#include "MountTable.h"

#include <limits>

namespace lumetta {

std::string mountOf(std::string_view path)
{
    const Result<FilePrefix> table =
        readFilePrefix("/proc/self/mountinfo", std::numeric_limits<std::size_t>::max());
    return mountPointOf(table.ok() ? std::string_view(table.value().bytes) : std::string_view(),
                        path);
}

} // namespace lumetta
