/*
 * Writes the ten-byte header that parseNlmHeader reads, then packs the rows of each frame after
 * it.
 */
#include "FormatWriters.h"
#include "NlmReader.h"
#include "PackedCells.h"

namespace lumetta {
namespace {

char kindByte(PictureKind kind)
{
    switch (kind) {
    case PictureKind::OperatorLogo:
        return 0;
    case PictureKind::CallerGroupLogo:
        return 1;
    case PictureKind::StartUpLogo:
        return 2;
    case PictureKind::PictureImage:
    case PictureKind::Unstated:
        break;
    }
    // An Unstated kind also goes out as 3, and so reads back as PictureImage.
    return 3;
}

} // namespace

std::string writeNlm(const Picture &picture)
{
    std::string bytes(kNlmSignature);
    bytes += '\1';
    bytes += kindByte(picture.kind);
    // Less one, 1 to 256 frames fit in the byte; a count of 0 would read back as 256.
    bytes += static_cast<char>(picture.frameCount - 1);
    bytes += static_cast<char>(picture.width);
    bytes += static_cast<char>(picture.height);
    bytes += '\1';
    for (std::size_t f = 0; f < picture.frameCount; ++f)
        packRows(picture.frame(f).data(), picture.width, picture.height, bytes);
    return bytes;
}

} // namespace lumetta
