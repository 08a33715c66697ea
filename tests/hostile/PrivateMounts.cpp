#include "PrivateMounts.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

std::string problem = "the mount namespace was not entered";

} // namespace

bool enterPrivateMounts()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        problem = std::string("no mount namespace of its own (unshare: ") + std::strerror(errno) +
                  "); it takes root";
        return false;
    }
    // Or the mounts made here would reach the system's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        problem = std::string("the mounts cannot be made private: ") + std::strerror(errno);
        return false;
    }
    problem.clear();
    return true;
}

const std::string &privateMountsProblem()
{
    return problem;
}
