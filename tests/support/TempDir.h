#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh directory under the system's temporary one, removed with everything
// in it at the end of the test.
struct TempDir
{
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumetta-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // Writes a file of these bytes and returns its name.
    std::string write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return name;
    }

    std::string pathOf(const std::string &name) const { return (path / name).string(); }

    std::filesystem::path path;
};
