#include "DirectoryReader.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetta {
namespace {

EntryType typeOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return EntryType::Directory;
    if (S_ISREG(mode))
        return EntryType::Regular;
    return EntryType::Other;
}

} // namespace

struct DirectoryReader::Native
{
    DIR *dir = nullptr;
};

DirectoryReader::DirectoryReader(const std::string &directory)
    : directory(directory), native(new Native)
{
    // O_NONBLOCK keeps a FIFO put where a directory was from blocking the open.
    const int fd =
        ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fail(errno);
        return;
    }
    native->dir = ::fdopendir(fd);
    if (!native->dir) {
        fail(errno);
        ::close(fd);
    }
}

void DirectoryReader::fail(SystemError error)
{
    problem = systemFailure(error, Subject::Folder, directory);
}

DirectoryReader::~DirectoryReader()
{
    if (native->dir)
        ::closedir(native->dir);
}

bool DirectoryReader::next(DirectoryEntry &entry)
{
    if (!native->dir)
        return false;
    while (true) {
        errno = 0;
        const dirent *d = ::readdir(native->dir);
        if (!d) {
            if (errno != 0)
                fail(errno);
            return false;
        }
        const char *name = d->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        entry.name = name;
        entry.hidden = name[0] == '.';
        switch (d->d_type) {
        case DT_DIR:
            entry.type = EntryType::Directory;
            break;
        case DT_REG:
            entry.type = EntryType::Regular;
            break;
        case DT_LNK:
        case DT_UNKNOWN:
            entry.type = EntryType::Unknown;
            break;
        default:
            entry.type = EntryType::Other;
            break;
        }
        return true;
    }
}

EntryType DirectoryReader::lookUp(const std::string &name)
{
    struct stat info = {};
    if (!native->dir || ::fstatat(::dirfd(native->dir), name.c_str(), &info, 0) != 0)
        return EntryType::Other;
    return typeOf(info.st_mode);
}

} // namespace lumetta
