#include "FileBeside.h"

#include <cerrno>
#include <cstdio>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lumetta {
namespace {

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

} // namespace

FileBeside::FileBeside(std::string target) : target(std::move(target))
{
    directory = folderOf(this->target);
}

FileBeside::~FileBeside()
{
    if (file != nullptr)
        std::fclose(file);
    if (!temporary.empty())
        ::unlink(temporary.c_str());
}

bool FileBeside::failed()
{
    failure = errno;
    return false;
}

bool FileBeside::open()
{
    // A short fixed name: the target's own may already fill NAME_MAX. The dot
    // keeps it out of file managers' views meanwhile.
    std::string pattern = directory + (directory == "/" ? "" : "/") + ".lumetta-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return failed();
    temporary = std::move(pattern);
    // mkstemp makes it private; a new file gets what the user's umask leaves.
    // Where the file system keeps no modes, it stays as it is.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    static_cast<void>(::fchmod(fd, 0666 & ~mask));
    file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return failed();
    }
    return true;
}

bool FileBeside::commit()
{
    std::FILE *closing = std::exchange(file, nullptr);
    if (std::fclose(closing) != 0)
        return failed();
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return failed();
    temporary.clear();
    return true;
}

} // namespace lumetta
