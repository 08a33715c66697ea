#pragma once

#include "FileProbe.h"

#include <set>
#include <string>
#include <vector>

// A file system of listed file names; records each name asked about.
class MemoryFileProbe : public lumetta::FileProbe
{
public:
    bool exists(const std::string &path) override
    {
        asked.push_back(path);
        return files.count(path) != 0;
    }

    std::set<std::string> files;
    std::vector<std::string> asked;
};
