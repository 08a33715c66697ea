#pragma once

#include "ProgramStarter.h"

namespace lumetta {

// CreateProcessA with the file name as the program to run, so the name is
// never parsed as a command line.
class WindowsProgramStarter : public ProgramStarter
{
public:
    bool start(const std::string &program) override;
};

} // namespace lumetta
