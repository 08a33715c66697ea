#pragma once

#include "ProgramStarter.h"

#include <set>
#include <string>
#include <vector>

// Starts nothing: records each program asked for, and succeeds only for the
// names listed as installed.
class RecordingStarter : public lumetta::ProgramStarter
{
public:
    bool start(const std::string &program) override
    {
        asked.push_back(program);
        const bool ok = installed.count(program) != 0;
        if (ok)
            started.push_back(program);
        return ok;
    }

    std::set<std::string> installed;
    std::vector<std::string> asked;
    std::vector<std::string> started;
};
