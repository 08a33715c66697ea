#include "ProgressBar.h"

#include <string>
#include <unistd.h>

namespace lumetta {
namespace {

constexpr std::size_t kWidth = 30;

} // namespace

ProgressBar::ProgressBar(std::FILE *terminal, std::size_t total)
    : terminal(::isatty(::fileno(terminal)) ? terminal : nullptr), total(total)
{
}

ProgressBar::~ProgressBar()
{
    clear();
}

void ProgressBar::show(std::size_t done)
{
    if (terminal == nullptr || total == 0)
        return;
    const std::size_t filled = done * kWidth / total;
    const std::string line = "\r[" + std::string(filled, '#') + std::string(kWidth - filled, '.') +
                             "] " + std::to_string(done) + "/" + std::to_string(total) +
                             ", ne restano " + std::to_string(total - done);
    std::fputs(line.c_str(), terminal);
    std::fflush(terminal);
    drawn = line.size() - 1;
}

void ProgressBar::clear()
{
    if (terminal == nullptr || drawn == 0)
        return;
    std::fputs(("\r" + std::string(drawn, ' ') + "\r").c_str(), terminal);
    std::fflush(terminal);
    drawn = 0;
}

} // namespace lumetta
