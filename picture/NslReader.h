#pragma once

#include "PictureHeader.h"
#include "PictureParse.h"

#include <cstddef>
#include <string_view>

// Start-up logos (.nsl): chunks of a four-byte name and a two-byte big-endian
// length, "FORM" first, then the picture's "NSLD", maybe after others of at
// most 504 bytes ("VERS", "MODL", "COMM"). NSLD holds a column of 8 cells a
// byte, the least significant bit the top one: 504 bytes for 84 x 48, 768
// for 96 x 60 and 864 for 96 x 65.

namespace lumetta {

inline constexpr std::string_view kNslSignature = "FORM";

// The phones' screens a start-up logo is drawn for, smallest first: NSLD's
// length tells which.
struct StartUpScreen
{
    std::size_t length;
    int width;
    int height;
};

inline constexpr StartUpScreen kStartUpScreens[] = {{504, 84, 48}, {768, 96, 60}, {864, 96, 65}};

// Of bytes that start with the signature. Without an NSLD among the first
// chunks, or after a longer chunk, it is any other IFF file, or cut before
// its picture: NoStartUpPicture either way.
PictureParse<PictureHeader> parseNslHeader(std::string_view bytes);

} // namespace lumetta
