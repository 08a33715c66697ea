#pragma once

#include "LogoLine.h"

// How a pixel of a picture in colour becomes a cell, in every program that
// writes the formats: set when it is at least half opaque and its luminance
// is below the threshold, clear otherwise.

namespace lumetta {

inline constexpr int kDefaultThreshold = 128;

// 0.299 R + 0.587 G + 0.114 B, each from 0 to 255, rounded.
constexpr int luminanceOf(int red, int green, int blue)
{
    return (299 * red + 587 * green + 114 * blue + 500) / 1000;
}

constexpr bool opaqueEnough(int alpha)
{
    return alpha >= 128;
}

constexpr CellValue cellOfColour(int red, int green, int blue, int alpha,
                                 int threshold = kDefaultThreshold)
{
    return opaqueEnough(alpha) && luminanceOf(red, green, blue) < threshold ? CellValue::Set
                                                                            : CellValue::Clear;
}

} // namespace lumetta
