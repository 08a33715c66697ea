#pragma once

#include "PictureHeader.h"
#include "PictureParse.h"

#include <string_view>

// Over-the-air bitmaps (.otb): an info field 00, the width and the height (a
// byte each), the depth 01, then the cells, the most significant bit first;
// or the info field 10 and the width and the height in two bytes each, the
// most significant first. Sides over 4096 are refused (PictureFormats.h).
// Some writers start each row on a byte and some do not; a file whose length
// fits either is read that way. There is no signature: the name tells, or,
// for input that comes with no name, the structure.

namespace lumetta {

PictureParse<PictureHeader> parseOtbHeader(std::string_view bytes);

// Whether `whole`, all of an input, is an over-the-air bitmap by its
// structure alone: the header's fixed bytes (info field 00, depth 01),
// sizes other than 0, and a length of exactly one of the two readings (4 +
// the padded rows, or 4 + the run of bits). Of random inputs of any one
// length, at most 1 in 30 million has it (143 sizes in 2^16, times 2^-16
// for the fixed bytes).
bool isOtbByStructure(std::string_view whole);

} // namespace lumetta
