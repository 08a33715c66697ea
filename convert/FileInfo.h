#pragma once

#include "NetworkLookup.h"
#include "PictureFacts.h"

#include <string>
#include <variant>

namespace lumetta {

// One FILE of --info: what it says of itself, or the line that says why it
// cannot be read, as a conversion would refuse it.
struct FileInfo
{
    std::string file;
    std::variant<PictureFacts, std::string> read;

    // Read as a conversion reads INPUT; a picture of Qt's readers gives its
    // format, size and frame count.
    static FileInfo of(const std::string &file, const NetworkLookup &lookup);
};

} // namespace lumetta
