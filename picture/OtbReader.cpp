#include "OtbReader.h"

#include "PackedCells.h"
#include "PictureFormats.h"

namespace lumetta {
namespace {

// The info field's bit that gives each side in two bytes, most significant
// first: how a side over 255 is written (ImageMagick does so).
constexpr unsigned kTwoByteSides = 0x10;

std::size_t sideAt(std::string_view bytes, std::size_t at, bool twoBytes)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return twoBytes ? std::size_t{byteAt(at)} << 8 | byteAt(at + 1) : byteAt(at);
}

} // namespace

PictureParse<PictureHeader> parseOtbHeader(std::string_view bytes)
{
    const bool twoBytes = !bytes.empty() && static_cast<unsigned char>(bytes[0]) == kTwoByteSides;
    const std::size_t headerLength = twoBytes ? 6 : 4;
    if (bytes.size() < headerLength)
        return MoreBytes{headerLength, FailureKind::IncompleteHeader};
    // Any other info field announces several colours or pictures that
    // follow: none of them a monochrome picture of a phone.
    if ((bytes[0] != 0 && !twoBytes) || bytes[headerLength - 1] != 1)
        return PictureFailure{FailureKind::Malformed};
    const auto width = static_cast<int>(sideAt(bytes, 1, twoBytes));
    const auto height = static_cast<int>(sideAt(bytes, twoBytes ? 3 : 2, twoBytes));
    if (width == 0 || height == 0)
        return PictureFailure{FailureKind::ZeroSize};
    const FormatRow &row = formatRow(PictureFormat::Otb);
    if (width > row.largestWidth || height > row.largestHeight)
        return PictureFailure{FailureKind::Malformed};

    PictureHeader header{PictureFormat::Otb, PictureKind::Unstated, width, height, 1};
    header.layout = CellLayout::PaddedRowsOrRun;
    header.cellsAt = headerLength;
    // The padded reading is the longer: a reader that has it has either.
    header.frameLength = paddedRowBytes(width) * static_cast<std::size_t>(height);
    header.length = headerLength + header.frameLength;
    return header;
}

bool isOtbByStructure(std::string_view whole)
{
    const PictureParse<PictureHeader> parsed = parseOtbHeader(whole);
    const PictureHeader *header = std::get_if<PictureHeader>(&parsed);
    return header && (whole.size() == header->length ||
                      whole.size() == header->cellsAt + runBytes(header->width, header->height));
}

} // namespace lumetta
