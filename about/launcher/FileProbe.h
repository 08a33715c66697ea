#pragma once

#include <string>

namespace lumetta {

// Tells whether a file (not a directory) of that name exists.
class FileProbe
{
public:
    virtual ~FileProbe() = default;
    virtual bool exists(const std::string &path) = 0;
};

} // namespace lumetta
