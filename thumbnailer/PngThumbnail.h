#pragma once

#include "Picture.h"

#include <cstdio>
#include <span>

namespace lumetta {

// Writes width x height cells, row by row, as a PNG of width zoom x height
// zoom pixels: cell (x, y), counted from 0, fills the square from
// (x zoom, y zoom) to ((x + 1) zoom - 1, (y + 1) zoom - 1) in its cellColour.
// On failure the errno of the write that failed, or 0 for the encoder's own.
bool writePngThumbnail(std::FILE *file, std::span<const CellValue> cells, int width, int height,
                       int zoom, int &error);

} // namespace lumetta
