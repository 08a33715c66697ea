#pragma once

#include "FailureKind.h"
#include "PictureFailure.h"

#include <cstddef>
#include <variant>

// What a step of reading a picture makes of the leading bytes it is given.

namespace lumetta {

// The step cannot tell before it has `count` leading bytes, more than it was
// given (and may ask again once it has them). Should the input hold fewer,
// it is refused with `ifShort`.
struct MoreBytes
{
    std::size_t count;
    FailureKind ifShort;
};

template <typename T> using PictureParse = std::variant<T, PictureFailure, MoreBytes>;

} // namespace lumetta
