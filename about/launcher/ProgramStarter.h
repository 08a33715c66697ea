#pragma once

#include <string>

namespace lumetta {

// Starts a program from its file name in a normal, focused window, without
// waiting for it. The name is the program itself, never handed to a shell, so
// spaces or shell characters in it cannot run anything else.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    virtual bool start(const std::string &program) = 0;
};

} // namespace lumetta
