#pragma once

#include "FailureKind.h"

namespace lumetta {

// Why a picture read refused its bytes: one of the kinds about a picture.
struct PictureFailure
{
    FailureKind kind;
};

} // namespace lumetta
