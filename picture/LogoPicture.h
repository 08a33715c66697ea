#pragma once

#include "PictureHeader.h"
#include "PictureParse.h"

#include <span>
#include <string>
#include <string_view>

// Operator and caller-group logos (.nol, .ngg) as pictures: the viewer's logo
// line, from the text layout or a phone suite's container, as its 72 x 14
// cells, so that both keep exactly the cells the viewer draws; and back, for
// a picture of any format.

namespace lumetta {

// format: what the name says, NOL or NGG; a container's signature wins.
PictureParse<PictureHeader> logoHeader(std::string_view bytes, PictureFormat format);

// The logo line of the leading bytes, as the viewer draws it.
// Before the input ends, MoreBytes while the line may go on or a container's
// shown cells are not all in.
PictureParse<std::string> logoLineOf(std::string_view bytes, bool whole);

// The line's 72 x 14 cells, row by row.
void logoCells(std::string_view line, std::span<CellValue> cells);

// All of a NOL's or NGG's container cells at its own width and height, as a
// conversion takes them (the viewer shows 72 x 14 of them): "1" set, "0"
// clear, any other byte none. Of bytes that start with a container's
// signature. Bytes that hold fewer cells than the header declares are
// Truncated; before the end, MoreBytes until they are in.
PictureParse<Picture> containerPicture(std::string_view bytes, bool whole);

// The logo line the viewer draws a picture's first frame from: a NOL's or
// NGG's own line, any other picture's cells put in it as a container's are.
std::string pictureLogoLine(Picture picture);

} // namespace lumetta
