#pragma once

#include "LogoLine.h"
#include "PictureHeader.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <span>

namespace lumetta {

// A pixbuf for a frame of one pixel a cell, not yet drawn, with what the
// file says of itself as options: "kind", "network-code", "text" (in
// UTF-8). It has an alpha channel only for cells that have no value: an
// opaque picture costs a quarter less to scale and to write out. Null when
// there is no memory.
GdkPixbuf *framePixbuf(const PictureHeader &header, bool cellsWithoutValue);

// The cells, row by row, drawn as every program that shows a picture
// colours them; as many as the pixbuf has pixels.
void drawFrame(GdkPixbuf *pixbuf, std::span<const CellValue> cells);

} // namespace lumetta
