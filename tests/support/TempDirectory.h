#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh directory under the system's temporary directory, removed with all
// it holds when the object goes.
class TempDirectory
{
public:
    TempDirectory()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            root = base / ("lumetta-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(root));
    }
    ~TempDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempDirectory(const TempDirectory &) = delete;
    TempDirectory &operator=(const TempDirectory &) = delete;

    const std::filesystem::path &path() const { return root; }
    // The path as the program's own code takes it: the system's bytes.
    std::string native() const { return root.string(); }

    // Writing or making what it holds leaves the object as it was.
    std::filesystem::path write(const std::filesystem::path &name,
                                const std::string &bytes = {}) const
    {
        const auto full = root / name;
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }

    std::filesystem::path makeDirectory(const std::filesystem::path &name) const
    {
        const auto full = root / name;
        std::filesystem::create_directories(full);
        return full;
    }

private:
    std::filesystem::path root;
};
