#pragma once

#include <optional>
#include <string>

// What the program is asked to do by its own arguments: lumetta [FILE | FOLDER],
// --help, --version. Qt itself is given none of them.
struct CommandLine
{
    enum class Next
    {
        Run,
        Exit,
    };

    Next next = Next::Run;
    int exitCode = 0;
    // What to print before exiting, and where.
    std::string text;
    bool toStandardError = false;
    // The file or folder to open, absolute, as the system's bytes.
    std::optional<std::string> path;

    // argv as main() has it; relative paths are taken from currentFolder.
    static CommandLine parse(int argc, const char *const *argv, const std::string &currentFolder);
};
