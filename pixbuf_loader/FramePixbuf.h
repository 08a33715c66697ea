#pragma once

#include "LogoLine.h"
#include "PictureHeader.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <span>

namespace lumetta {

// A frame's cells as a pixbuf of one pixel a cell, coloured as every program
// that shows a picture colours it, with what the file says of itself as
// options: "kind", "network-code", "text". Null when there is no memory.
GdkPixbuf *framePixbuf(const PictureHeader &header, std::span<const CellValue> cells);

} // namespace lumetta
