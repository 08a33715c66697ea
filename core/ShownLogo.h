#pragma once

#include "Picture.h"

#include <string>

namespace lumetta {

// What the window takes from a logo file it shows: the line it draws, and
// the picture's header (format, kind, size, frames, network code, text)
// without its cells, for what it tells of the file.
struct ShownLogo
{
    std::string line;
    Picture header;
};

} // namespace lumetta
