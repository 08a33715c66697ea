#pragma once

#include "FileProbe.h"

namespace lumetta {

class WindowsFileProbe : public FileProbe
{
public:
    bool exists(const std::string &path) override;
};

} // namespace lumetta
