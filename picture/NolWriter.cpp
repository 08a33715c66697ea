/*
 * Writes the first frame as a NOL container, then puts the network code into header bytes that
 * containerBytes leaves 0.
 */
#include "FormatWriters.h"
#include "LogoContainer.h"

namespace lumetta {

std::string writeNol(const Picture &picture, NetworkCode code)
{
    std::string bytes = containerBytes(kNolContainer, static_cast<std::size_t>(picture.width),
                                       static_cast<std::size_t>(picture.height), picture.frame(0));
    // Country and network, two bytes each, least significant first.
    bytes[6] = static_cast<char>(code.country & 0xFF);
    // Country 310 is stored as 36 01; bits above the low 16 are dropped.
    bytes[7] = static_cast<char>(code.country >> 8 & 0xFF);
    bytes[8] = static_cast<char>(code.network & 0xFF);
    bytes[9] = static_cast<char>(code.network >> 8 & 0xFF);
    return bytes;
}

} // namespace lumetta
