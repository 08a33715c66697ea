#pragma once

#include "PictureHeader.h"
#include "PictureParse.h"

#include <string_view>

// Over-the-air bitmaps (.otb): an info field 00, the width and the height (a
// byte each), the depth 01, then the cells, the most significant bit first;
// or the info field 10 and the width and the height in two bytes each, the
// most significant first. Sides over 4096 are refused (PictureFormats.h).
// Some writers start each row on a byte and some do not; a file whose length
// fits either is read that way. There is no signature: only the name tells.

namespace lumetta {

PictureParse<PictureHeader> parseOtbHeader(std::string_view bytes);

} // namespace lumetta
