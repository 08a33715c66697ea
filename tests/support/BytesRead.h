#pragma once

#include <fstream>
#include <string>

// What this process has read so far, in bytes, on Linux ("rchar": every read
// call of every thread, this function's own reading of /proc included); -1
// where the system does not count it.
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
