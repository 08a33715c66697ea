#pragma once

#include <cstdio>
#include <string>

namespace lumetta {

// A new file under a temporary name in the target's folder, which replaces the
// target only once it is complete: no reader ever sees half of it. Removed
// when it goes without having been committed.
class FileBeside
{
public:
    explicit FileBeside(std::string target);
    ~FileBeside();
    FileBeside(const FileBeside &) = delete;
    FileBeside &operator=(const FileBeside &) = delete;

    // False when the file could not be made; error() tells why.
    bool open();
    std::FILE *stream() const { return file; }

    // Closes the file and renames it to the target.
    bool commit();

    // The errno of the step that failed.
    int error() const { return failure; }
    // The folder the file is made in, with no separator at its end.
    const std::string &folder() const { return directory; }

private:
    bool failed();

    std::string target;
    std::string directory;
    std::string temporary;
    std::FILE *file = nullptr;
    int failure = 0;
};

} // namespace lumetta
