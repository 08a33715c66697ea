#include "FormatWriters.h"
#include "PackedCells.h"

namespace lumetta {

std::string writeOtb(const Picture &picture)
{
    std::string bytes;
    if (picture.width > 255 || picture.height > 255) {
        // The info field's bit for sides of two bytes, most significant first.
        bytes += '\x10';
        for (const int side : {picture.width, picture.height}) {
            bytes += static_cast<char>(side >> 8 & 0xFF);
            bytes += static_cast<char>(side & 0xFF);
        }
    } else {
        bytes += '\0';
        bytes += static_cast<char>(picture.width);
        bytes += static_cast<char>(picture.height);
    }
    // The depth: one bit a cell.
    bytes += '\1';
    packRows(picture.frame(0).data(), picture.width, picture.height, bytes);
    return bytes;
}

} // namespace lumetta
