#pragma once

#include <cstddef>
#include <cstdio>

namespace lumetta {

// The files done and left, on one line of a terminal redrawn in place; on
// anything else nothing at all, so that a log holds only the messages.
class ProgressBar
{
public:
    ProgressBar(std::FILE *terminal, std::size_t total);
    ~ProgressBar();
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;

    void show(std::size_t done);
    // Takes the bar off its line, for what follows to be written there.
    void clear();

private:
    std::FILE *terminal;
    std::size_t total;
    std::size_t drawn = 0;
};

} // namespace lumetta
