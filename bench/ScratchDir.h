#pragma once

#include <filesystem>
#include <string>

namespace lumetta::bench {

// A directory of its own under the system's temporary directory, removed with
// all it holds when the object goes.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::filesystem::path &path() const { return dir; }
    // Writes a file of these bytes and returns its full name.
    std::string write(const std::string &name, const std::string &bytes) const;

private:
    std::filesystem::path dir;
};

} // namespace lumetta::bench
