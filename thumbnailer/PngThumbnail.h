#pragma once

#include <cstdio>
#include <string_view>

namespace lumetta {

// Writes the logo line's cells as a PNG of 72 zoom x 14 zoom pixels: cell
// (c, r) fills the square from ((c - 1) zoom, (r - 1) zoom) to
// (c zoom - 1, r zoom - 1), "1" in the start-up foreground colour, "0" in the
// start-up background colour, a cell without a value transparent.
// On failure the errno of the write that failed, or 0 for the encoder's own.
bool writePngThumbnail(std::FILE *file, std::string_view line, int zoom, int &error);

} // namespace lumetta
