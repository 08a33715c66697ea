#pragma once

#include "LogoLine.h"

#include <string>

namespace lumetta::bench {

// A logo line in which every one of the 1008 cells holds a "1" or a "0".
inline std::string fullLogoLine()
{
    std::string line(kLogoLeadLength, 'L');
    for (int r = 1; r <= kLogoRows; ++r)
        for (int c = 1; c <= kLogoColumns; ++c)
            line += (c * 7 + r * 3) % 5 < 2 ? '1' : '0';
    return line;
}

} // namespace lumetta::bench
