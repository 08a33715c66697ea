#pragma once

#include <string>
#include <vector>

namespace lumetta::bench {

struct Run
{
    bool ok = false;
    // From just before the process is started until it has ended.
    double elapsedNs = 0;
    std::string error;
};

// Starts the program with these arguments, its standard output into the file
// stdoutFile (or nowhere when empty), and waits for it to end with status 0.
Run runToEnd(const std::vector<std::string> &argv, const std::string &stdoutFile = {});

} // namespace lumetta::bench
