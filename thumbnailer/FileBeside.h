#pragma once

#include <cstdio>
#include <string>

namespace lumetta {

// A new file in the target's folder, which replaces the target only once it
// is complete: no reader ever sees half of it, and a kill leaves nothing of
// it. Where the file system allows, it has no name until it is linked into
// place; elsewhere its temporary name is removed when it goes uncommitted and
// on SIGTERM, SIGINT and SIGHUP (only one such file may exist at a time).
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

    // Closes the file and puts it in place as the target.
    bool commit();
    // The same where nothing has the target's name, else EEXIST: whatever
    // came there meanwhile is left as it is.
    bool commitNew();

    // The errno of the step that failed.
    int error() const { return failure; }
    // The folder the file is made in, with no separator at its end.
    const std::string &folder() const { return directory; }

private:
    bool failed();
    bool openNamed();
    // The stream written to, on the new file's descriptor.
    bool streamOn(int fd);
    bool commitNamed();
    bool linkInPlace(int fd);
    bool commitNamedNew();
    void dropTemporary();

    std::string target;
    std::string directory;
    // The name of the file while it has one.
    std::string temporary;
    std::FILE *file = nullptr;
    bool unnamed = false;
    int failure = 0;
};

} // namespace lumetta
