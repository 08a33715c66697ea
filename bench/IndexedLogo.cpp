#include "IndexedLogo.h"

#include "LogoLine.h"

namespace lumetta::bench {
namespace {

constexpr int kIndexCells = 12;

bool isSet(int index, int column, int row)
{
    if (row == 1 && column <= kIndexCells)
        return (index >> (column - 1) & 1) != 0;
    return (column * 7 + row * 3 + index) % 5 < 2;
}

} // namespace

std::string indexedLogoLine(int index)
{
    std::string line(kLogoLeadLength, 'L');
    for (int r = 1; r <= kLogoRows; ++r)
        for (int c = 1; c <= kLogoColumns; ++c)
            line += isSet(index, c, r) ? '1' : '0';
    return line;
}

int shownLogo(const std::vector<std::uint32_t> &pixels, int width, int zoom, std::uint32_t set,
              std::uint32_t clear)
{
    const auto cell = [&](int column, int row) {
        const std::size_t at =
            static_cast<std::size_t>(zoom * row - 1) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(zoom * column - 1);
        return at < pixels.size() ? pixels[at] : ~std::uint32_t{0};
    };
    int index = 0;
    for (int c = 1; c <= kIndexCells; ++c) {
        const std::uint32_t value = cell(c, 1);
        if (value != set && value != clear)
            return -1;
        if (value == set)
            index |= 1 << (c - 1);
    }
    for (int r = 1; r <= kLogoRows; ++r)
        for (int c = 1; c <= kLogoColumns; ++c)
            if (cell(c, r) != (isSet(index, c, r) ? set : clear))
                return -1;
    return index;
}

} // namespace lumetta::bench
