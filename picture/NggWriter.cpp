/*
 * Writes the first frame as an NGG container, whose header and cell bytes containerBytes lays out.
 */
#include "FormatWriters.h"
#include "LogoContainer.h"

namespace lumetta {

std::string writeNgg(const Picture &picture)
{
    return containerBytes(kNggContainer, static_cast<std::size_t>(picture.width),
                          static_cast<std::size_t>(picture.height), picture.frame(0));
}

} // namespace lumetta
