#pragma once

#include "FileProbe.h"

namespace lumetta {

class PosixFileProbe : public FileProbe
{
public:
    bool exists(const std::string &path) override;
};

} // namespace lumetta
