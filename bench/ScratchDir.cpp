#include "ScratchDir.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>

namespace lumetta::bench {

ScratchDir::ScratchDir()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lumetta-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch directory in " + pattern);
    dir = pattern;
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::string ScratchDir::write(const std::string &name, const std::string &bytes) const
{
    const std::filesystem::path file = dir / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

} // namespace lumetta::bench
