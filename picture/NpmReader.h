#pragma once

#include "PictureHeader.h"
#include "PictureParse.h"

#include <string_view>

// Picture messages (.npm): "NPM" 00, the text's length L, 00, the text, the
// width and the height (a byte each), 01 01 00, then the picture, each row
// starting on a byte.

namespace lumetta {

inline constexpr std::string_view kNpmSignature{"NPM\0", 4};

// Of bytes that start with the signature.
PictureParse<PictureHeader> parseNpmHeader(std::string_view bytes);

} // namespace lumetta
