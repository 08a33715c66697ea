#pragma once

#include <string>
#include <sys/types.h>

namespace lumetta::bench {

// An Xvfb of the benchmark's own on a free display, stopped by its process id
// when the object goes.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool running() const { return pid > 0; }
    // ":N", empty when the server could not be started.
    const std::string &display() const { return name; }
    // Why it could not be started.
    const std::string &error() const { return problem; }

private:
    void stop();

    pid_t pid = -1;
    std::string name;
    std::string problem;
};

} // namespace lumetta::bench
