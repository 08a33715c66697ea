#pragma once

#include "PictureWriter.h"

#include <string>

namespace lumetta {

// Why a picture cannot be written in a format, in the user's language, in
// UTF-8, for every program that writes the formats: picture is what was to
// be written.
std::string writeFailureReason(WriteFailure failure, const Picture &picture, PictureFormat format,
                               const WriteOptions &options = {});

} // namespace lumetta
