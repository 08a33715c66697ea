#include "ThumbnailZoom.h"

#include "LogoLine.h"

#include <algorithm>

namespace lumetta {

int thumbnailZoom(int size)
{
    return std::max(1, size / kLogoColumns);
}

} // namespace lumetta
