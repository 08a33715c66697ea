#pragma once

#include "Failure.h"
#include "Picture.h"

#include <QImage>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumetta {

// What lumetta-convert reads: a picture of the phones' formats with its
// cells, or any picture Qt's image readers read, its frames whole.
struct SourcePicture
{
    // The phones' formats: as the picture library reads it, a NOL or NGG
    // container at its own size. Qt's: its size and frame count, no cells.
    Picture picture;
    // Qt's frames, in 32-bit ARGB, each of the first one's size.
    std::vector<QImage> images = {};

    bool readByQt() const { return !images.empty(); }
};

struct SourceFailure
{
    enum class Reader
    {
        // The picture library's refusal, with its reason.
        Phone,
        // Qt knew the format and could not read the picture.
        Qt,
        // Neither knows the bytes.
        Neither,
    };

    Failure failure;
    Reader reader = Reader::Phone;
};

// Of a file's bytes and name (the name tells a text-layout NOL or NGG and an
// OTB, which have no signature). Of an animation, at most maxFrames frames
// are read. A logo none of whose cells has a value is refused.
std::variant<SourcePicture, SourceFailure>
sourceOfBytes(std::string_view bytes, const std::string &name, std::size_t maxFrames);

} // namespace lumetta
