/*
 * Parses a header whose length depends on the text inside it, so the bytes needed become known in
 * two steps: first up to the text's length, then to the end of the size fields.
 */
#include "NpmReader.h"

#include "PackedCells.h"

namespace lumetta {
namespace {

constexpr std::size_t kTextLengthAt = 4;
constexpr std::size_t kTextAt = 6;
// The header past the text: width, height, 01 01 00.
constexpr std::size_t kSizeLength = 5;

} // namespace

PictureParse<PictureHeader> parseNpmHeader(std::string_view bytes)
{
    // Asks for 11 bytes, the header of an empty text, as the real length is not known yet.
    if (bytes.size() < kTextAt)
        return MoreBytes{kTextAt + kSizeLength, FailureKind::IncompleteHeader};
    const std::size_t textLength = static_cast<unsigned char>(bytes[kTextLengthAt]);
    // A text of 5 bytes puts the width at 11 and the cells at 16.
    const std::size_t sizeAt = kTextAt + textLength;
    const std::size_t headerLength = sizeAt + kSizeLength;
    if (bytes.size() < headerLength)
        return MoreBytes{headerLength, FailureKind::IncompleteHeader};
    const int width = static_cast<unsigned char>(bytes[sizeAt]);
    const int height = static_cast<unsigned char>(bytes[sizeAt + 1]);
    if (width == 0 || height == 0)
        return PictureFailure{FailureKind::ZeroSize};

    PictureHeader header{PictureFormat::Npm, PictureKind::PictureImage, width, height, 1};
    header.text = std::string(bytes.substr(kTextAt, textLength));
    header.cellsAt = headerLength;
    header.frameLength = paddedRowBytes(width) * static_cast<std::size_t>(height);
    header.length = headerLength + header.frameLength;
    return header;
}

} // namespace lumetta
