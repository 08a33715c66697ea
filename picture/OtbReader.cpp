#include "OtbReader.h"

#include "PackedCells.h"

namespace lumetta {
namespace {

constexpr std::size_t kHeaderLength = 4;

} // namespace

PictureParse<PictureHeader> parseOtbHeader(std::string_view bytes)
{
    if (bytes.size() < kHeaderLength)
        return MoreBytes{kHeaderLength, FailureKind::IncompleteHeader};
    // A set info field announces sizes of two bytes, several colours or
    // pictures that follow: none of them a monochrome picture of a phone.
    if (bytes[0] != 0 || bytes[3] != 1)
        return PictureFailure{FailureKind::Malformed};
    const int width = static_cast<unsigned char>(bytes[1]);
    const int height = static_cast<unsigned char>(bytes[2]);
    if (width == 0 || height == 0)
        return PictureFailure{FailureKind::ZeroSize};

    PictureHeader header{PictureFormat::Otb, PictureKind::Unstated, width, height, 1};
    header.layout = CellLayout::PaddedRowsOrRun;
    header.cellsAt = kHeaderLength;
    // The padded reading is the longer: a reader that has it has either.
    header.frameLength = paddedRowBytes(width) * static_cast<std::size_t>(height);
    header.length = kHeaderLength + header.frameLength;
    return header;
}

bool isOtbByStructure(std::string_view whole)
{
    const PictureParse<PictureHeader> parsed = parseOtbHeader(whole);
    const PictureHeader *header = std::get_if<PictureHeader>(&parsed);
    return header && (whole.size() == header->length ||
                      whole.size() == kHeaderLength + runBytes(header->width, header->height));
}

} // namespace lumetta
