#pragma once

#include "ProgramStarter.h"

namespace lumetta {

// Runs the file itself (no shell, no search of PATH) as a detached process:
// it is not the caller's child, so nothing waits for it or has to reap it.
class PosixProgramStarter : public ProgramStarter
{
public:
    bool start(const std::string &program) override;
};

} // namespace lumetta
