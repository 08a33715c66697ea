#pragma once

#include <string>

namespace lumetta {

// lumetta-thumbnailer -s SIZE INPUT OUTPUT, as a file manager runs it.
struct ThumbnailArguments
{
    enum class Outcome
    {
        Run,
        Help,
        // What is wrong is in problem.
        UsageError,
    };

    Outcome outcome = Outcome::UsageError;
    int size = 0;
    // The system's bytes, as argv holds them.
    std::string input;
    std::string output;
    std::string problem;
};

// Options may come before, between or after the two names; "--" ends them.
ThumbnailArguments parseThumbnailArguments(int argc, const char *const argv[]);

} // namespace lumetta
