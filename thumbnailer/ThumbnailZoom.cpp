#include "ThumbnailZoom.h"

#include <algorithm>

namespace lumetta {

int thumbnailZoom(int size, int longestSide)
{
    return std::max(1, size / longestSide);
}

} // namespace lumetta
