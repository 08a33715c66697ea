#pragma once

#include "Picture.h"

#include <string>
#include <string_view>

// Operator and caller-group logos (.nol, .ngg) as pictures: the viewer's logo
// line, from the text layout or a phone suite's container, as its 72 x 14
// cells, so that both keep exactly the cells the viewer draws; and back, for
// a picture of any format.

namespace lumetta {

// bytes: the file's first bytes, for the network code of an operator logo's
// container; format: what the name or the container says.
Picture logoPicture(std::string line, PictureFormat format, std::string_view bytes);

// The logo line the viewer draws a picture's first frame from: a NOL's or
// NGG's own line, any other picture's cells put in it as a container's are.
std::string logoLineOf(Picture picture);

} // namespace lumetta
