#pragma once

namespace lumetta {

// The largest SIZE the thumbnailer takes: a picture of 16344 x 3178 pixels.
inline constexpr int kMaxThumbnailSize = 16384;

// The largest whole zoom factor z with 72 z at most size, and at least 1: the
// thumbnail is then 72 z x 14 z pixels. Unlike the viewer's, it is not
// limited to 4.
int thumbnailZoom(int size);

} // namespace lumetta
