#pragma once

#include "FactLine.h"
#include "NetworkFacts.h"
#include "NetworkLookup.h"
#include "Picture.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lumetta {

// What a picture file says of itself, with its network's names and
// countries where it is an operator logo of a listed code.
struct PictureFacts
{
    // The format's key, "nol".
    std::string format;
    PictureKind kind;
    int width;
    int height;
    std::size_t frameCount;
    // As the file holds it, "222 01"; empty where it holds none (a logo in
    // the text layout, every other kind).
    std::string networkCode = {};
    // Of networkCode; nothing where it is empty.
    std::optional<NetworkFacts> network = {};
    // A picture message's text, in UTF-8.
    std::string text = {};

    // The look-up reads its databases only for a picture with a code.
    static PictureFacts of(const Picture &picture,
                           const NetworkLookup &lookup = NetworkLookup::installed());

    // In the user's language, one line a fact the picture has.
    std::vector<FactLine> lines() const;
};

} // namespace lumetta
