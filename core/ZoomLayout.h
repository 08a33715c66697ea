#pragma once

#include "Twips.h"

// What the zoom change needs of Form1's design, in twips.

namespace lumetta::layout {

inline constexpr TwipSize kForm1Client{4590, 3600};
// Form1's outer width counts its two 3-pixel dialog borders; the picture is
// centred on that width, not on the client width.
inline constexpr int kForm1BorderWidth = 2 * 3 * kTwipsPerPixel;
// Picture1's outer size per unit of zoom, and the fixed top it keeps.
inline constexpr TwipSize kPicture1PerZoom{1095, 225};
inline constexpr int kPicture1Top = 140;

} // namespace lumetta::layout
