#include "ProgressBar.h"

#include "Translation.h"

#include <string>
#include <unistd.h>

namespace lumetta {
namespace {

constexpr std::size_t kWidth = 30;

// The characters of UTF-8 text, as the terminal gives each a column: the
// bytes that do not continue a character.
std::size_t columns(const std::string &text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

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
    const std::size_t left = total - done;
    const std::string count = sentencePlural(
        // TRANSLATORS: files done of all the files, and how many are left;
        // the Italian keeps one wording for every count.
        "%1$s/%2$s, ne restano %3$s", "%1$s/%2$s, ne restano %3$s", left,
        {std::to_string(done), std::to_string(total), std::to_string(left)});
    const std::string line =
        "\r[" + std::string(filled, '#') + std::string(kWidth - filled, '.') + "] " + count;
    std::fputs(line.c_str(), terminal);
    std::fflush(terminal);
    drawn = columns(line) - 1;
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
