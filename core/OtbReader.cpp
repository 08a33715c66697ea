#include "OtbReader.h"

#include "PackedCells.h"

namespace lumetta {
namespace {

constexpr std::size_t kHeaderLength = 4;

} // namespace

PictureParse parseOtb(std::string_view bytes)
{
    if (bytes.size() < kHeaderLength)
        return MoreBytes{kHeaderLength, FailureKind::IncompleteHeader};
    // A set info field announces sizes of two bytes, several colours or
    // pictures that follow: none of them a monochrome picture of a phone.
    if (bytes[0] != 0 || bytes[3] != 1)
        return Failure{FailureKind::Malformed};
    const int width = static_cast<unsigned char>(bytes[1]);
    const int height = static_cast<unsigned char>(bytes[2]);
    if (width == 0 || height == 0)
        return Failure{FailureKind::ZeroSize};

    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t padded =
        kHeaderLength + paddedRowBytes(width) * static_cast<std::size_t>(height);
    const std::size_t unpadded = kHeaderLength + (cells + 7) / 8;
    const std::string_view bits = bytes.substr(kHeaderLength);
    Picture picture{PictureFormat::Otb, PictureKind::Unstated, width, height, {}};
    // A length that fits both readings with different cells (7 x 7) is read
    // padded, as ImageMagick writes it.
    if (bytes.size() >= padded)
        picture.frames.push_back(paddedRows(bits, width, height));
    else if (bytes.size() == unpadded)
        picture.frames.push_back(packedCells(bits, width, height, static_cast<std::size_t>(width)));
    else
        return MoreBytes{padded, bytes.size() == kHeaderLength ? FailureKind::NoFrames
                                                               : FailureKind::Truncated};
    return picture;
}

} // namespace lumetta
