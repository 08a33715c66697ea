/*
 * Writes a picture message, its text and first frame, in the order parseNpmHeader expects.
 */
#include "FormatWriters.h"
#include "NpmReader.h"
#include "PackedCells.h"

namespace lumetta {

std::string writeNpm(const Picture &picture)
{
    std::string bytes(kNpmSignature);
    // One byte holds the length, so the text must not exceed 255 bytes.
    bytes += static_cast<char>(picture.text.size());
    bytes += '\0';
    bytes += picture.text;
    bytes += static_cast<char>(picture.width);
    bytes += static_cast<char>(picture.height);
    // The explicit 3 keeps the closing NUL, which a plain literal would lose.
    bytes += std::string_view("\1\1\0", 3);
    packRows(picture.frame(0).data(), picture.width, picture.height, bytes);
    return bytes;
}

} // namespace lumetta
