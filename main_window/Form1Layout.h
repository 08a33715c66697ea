#pragma once

#include "ZoomLayout.h"

// Form1's controls as they were designed, in twips; the client size and the
// picture's sizes per zoom are the zoom change's, in ZoomLayout.h.

namespace lumetta::layout {

inline constexpr TwipRect kFrame1{0, 0, 4575, 2415};
inline constexpr TwipRect kDrive1{120, 240, 1815, 315};
inline constexpr TwipRect kDir1{120, 600, 1815, 1665};
inline constexpr TwipRect kFile1{2040, 120, 2415, 2235};
inline constexpr TwipRect kFrame3{0, 2400, 4575, 1215};
inline constexpr TwipRect kPicture1{120, 120, 2295, 855};

} // namespace lumetta::layout
