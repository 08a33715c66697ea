#pragma once

#include "PictureHeader.h"
#include "PictureParse.h"

#include <string_view>

// Logo manager files (.nlm): "NLM ", 01, the kind (0 operator, 1 caller
// group, 2 start-up, 3 picture), the number of frames less one, the width and
// the height (a byte each), 01, then the frames one after another, each row
// starting on a byte.

namespace lumetta {

inline constexpr std::string_view kNlmSignature = "NLM ";

// Of bytes that start with the signature.
PictureParse<PictureHeader> parseNlmHeader(std::string_view bytes);

} // namespace lumetta
