#pragma once

#include "Picture.h"

#include <string>

// Each format's writer, of a picture that the format holds at its own size
// and frame count: writePicture (PictureWriter.h) checks and places it first.

namespace lumetta {

struct NetworkCode
{
    unsigned country;
    unsigned network;
};

std::string writeNol(const Picture &picture, NetworkCode code);
std::string writeNgg(const Picture &picture);
// The viewer's text layout of a NOL or NGG, 72 x 14 cells.
std::string writeLogoText(const Picture &picture);
std::string writeNlm(const Picture &picture);
// Of the size of one of kStartUpScreens (NslReader.h).
std::string writeNsl(const Picture &picture);
std::string writeNpm(const Picture &picture);
std::string writeOtb(const Picture &picture);

} // namespace lumetta
