#pragma once

#include "Picture.h"

#include <cstdio>

namespace lumetta {

// Every frame of the picture as a GIF written with giflib, one pixel a
// cell: set cells black and clear ones green as cellColour gives them,
// cells without a value transparent. Frames follow each other after
// frameDelayMs, looping for ever. On failure the errno of the write that
// failed, or 0 for the encoder's own.
bool writeGifAnimation(std::FILE *file, const Picture &picture, int frameDelayMs, int &error);

} // namespace lumetta
