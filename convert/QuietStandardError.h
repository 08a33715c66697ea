#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace lumetta {

// Standard error sent nowhere while it lives. libpng, below Qt's reader,
// prints its complaints about a broken file there itself, in English: the
// program's own line says it, in the user's words.
class QuietStandardError
{
public:
    QuietStandardError() : kept(::dup(2))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, 2);
            ::close(null);
        }
    }
    ~QuietStandardError()
    {
        if (kept >= 0) {
            ::dup2(kept, 2);
            ::close(kept);
        }
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int kept;
};

} // namespace lumetta
