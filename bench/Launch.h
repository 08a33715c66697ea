#pragma once

#include <string>

namespace lumetta::bench {

struct Launch
{
    bool ok = false;
    // From just before the process is started until it says "painted".
    double untilPaintedNs = 0;
    // The process's peak resident memory up to then.
    double peakKib = 0;
    std::string error;
};

// Starts the program in the directory, waits for it to write "painted" and
// to end.
Launch launchUntilPainted(const std::string &program, const std::string &directory);

} // namespace lumetta::bench
