#pragma once

#include "Picture.h"

#include <optional>
#include <string_view>

namespace lumetta {

// What lumetta-convert writes: one of the phones' formats, or a PNG or GIF.
struct OutputFormat
{
    enum class Type
    {
        Phone,
        Png,
        Gif,
    };

    Type type;
    // For Type::Phone.
    PictureFormat phone = PictureFormat::Nol;

    // The suffix without its dot, as --to takes it.
    std::string_view key() const;
    // Whether a file of it holds all of a picture's frames.
    bool holdsFrames() const;
};

// By --to's word or a name's suffix, in any letter case.
std::optional<OutputFormat> outputFormatOfKey(std::string_view key);
std::optional<OutputFormat> outputFormatOfName(std::string_view name);

// The words --to takes, for a usage message: "nol, ngg, ..., gif".
std::string_view outputFormatKeys();

} // namespace lumetta
