#pragma once

namespace lumetta {

// The largest SIZE the thumbnailer takes.
inline constexpr int kMaxThumbnailSize = 16384;

// The largest whole zoom factor z with longestSide x z at most size, and at
// least 1: each cell is then a square of z x z pixels, and a picture whose
// side is longer than size keeps one pixel a cell. Unlike the viewer's, it is
// not limited to 4.
int thumbnailZoom(int size, int longestSide);

} // namespace lumetta
