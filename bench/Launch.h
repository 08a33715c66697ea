#pragma once

#include <string>
#include <vector>

namespace lumetta::bench {

struct Launch
{
    bool ok = false;
    // From just before the process is started until it says "painted".
    double untilPaintedNs = 0;
    // The process's peak resident memory up to then, and its private memory
    // then.
    double peakKib = 0;
    double privateKib = 0;
    std::string error;
};

// Starts the program in the directory, with these "NAME=value" settings over
// the environment ("NAME" alone takes it out), waits for it to write
// "painted" and to end.
Launch launchUntilPainted(const std::string &program, const std::string &directory,
                          const std::vector<std::string> &settings = {});

} // namespace lumetta::bench
