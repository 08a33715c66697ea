#pragma once

#include <fstream>
#include <string>

// What the process has read so far, in bytes ("rchar": every read call of
// every thread, this one's own reading of /proc included); -1 where the
// system does not count it.
inline long long bytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = -1;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}
