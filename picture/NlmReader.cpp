/*
 * Checks the ten header bytes of an NLM and works out from them where the cells start and how long
 * the file must be; the frames themselves are not read.
 */
#include "NlmReader.h"

#include "PackedCells.h"

namespace lumetta {
namespace {

constexpr std::size_t kHeaderLength = 10;
// Indexed by the file's kind byte, so the order matters and must agree with kindByte in
// NlmWriter.cpp.
constexpr PictureKind kKinds[] = {PictureKind::OperatorLogo, PictureKind::CallerGroupLogo,
                                  PictureKind::StartUpLogo, PictureKind::PictureImage};

unsigned byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

} // namespace

PictureParse<PictureHeader> parseNlmHeader(std::string_view bytes)
{
    if (bytes.size() < kHeaderLength)
        return MoreBytes{kHeaderLength, FailureKind::IncompleteHeader};
    const unsigned kind = byteAt(bytes, 5);
    if (kind >= std::size(kKinds))
        return PictureFailure{FailureKind::Malformed};
    const std::size_t frames = byteAt(bytes, 6) + 1;
    const int width = static_cast<int>(byteAt(bytes, 7));
    const int height = static_cast<int>(byteAt(bytes, 8));
    if (width == 0 || height == 0)
        return PictureFailure{FailureKind::ZeroSize};

    // Rows fill whole bytes: 72 x 14 takes 9 x 14 = 126 a frame, so one frame gives a length of
    // 136.
    const std::size_t frameLength = paddedRowBytes(width) * static_cast<std::size_t>(height);
    PictureHeader header{PictureFormat::Nlm, kKinds[kind], width, height, frames};
    header.length = kHeaderLength + frames * frameLength;
    header.cellsAt = kHeaderLength;
    header.frameLength = frameLength;
    return header;
}

} // namespace lumetta
