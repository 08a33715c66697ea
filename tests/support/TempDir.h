#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh directory under the system's temporary folder, removed with all it
// holds at the end of the test.
struct TempDir
{
    TempDir()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do
            path = base / ("lumetta-" + std::to_string(random()));
        while (!std::filesystem::create_directory(path));
    }
    // What cannot be removed is left behind: on Windows a program may still
    // be running from a file in it.
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    std::string write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return name;
    }

    std::filesystem::path path;
};
