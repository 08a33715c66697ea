#pragma once

#include "Failure.h"
#include "Picture.h"

#include <cstddef>
#include <string_view>
#include <variant>

// What a format's reader makes of the leading bytes of a file it is given.

namespace lumetta {

// The reader cannot tell before it has `count` bytes, more than it was given.
// Should the file hold fewer, it is refused with `ifShort`.
struct MoreBytes
{
    std::size_t count;
    FailureKind ifShort;
};

// A failure's path is filled in by the caller.
using PictureParse = std::variant<Picture, Failure, MoreBytes>;

using PictureParser = PictureParse (*)(std::string_view bytes);

} // namespace lumetta
