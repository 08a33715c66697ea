#pragma once

#include "LogoLine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the viewer shows of a .nol or .ngg file, worked out from the README's
// rules for the two layouts alone, not from the readers: so that a reader
// and its tests cannot be wrong alike.
struct ExpectedLogo
{
    // The 72 x 14 cells, row by row.
    std::vector<lumetta::CellValue> cells;
    // The text layout's line, as Text1 holds it; none for a container.
    std::optional<std::string> textLine;
};

// Nothing for a file the viewer refuses: an empty one, or a container whose
// header is cut short or gives a width or height of 0.
inline std::optional<ExpectedLogo> expectedLogo(std::string_view file)
{
    using lumetta::CellValue;
    constexpr std::size_t kColumns = 72, kRows = 14;
    const auto valueOf = [](char c) {
        return c == '1' ? CellValue::Set : c == '0' ? CellValue::Clear : CellValue::None;
    };
    if (file.empty())
        return std::nullopt;
    ExpectedLogo logo{std::vector<CellValue>(kColumns * kRows, CellValue::None), std::nullopt};

    const bool operatorLogo = file.starts_with(std::string_view("NOL\0\1\0", 6));
    if (operatorLogo || file.starts_with(std::string_view("NGG\0\1\0", 6))) {
        const std::size_t headerLength = operatorLogo ? 20 : 16;
        const std::size_t widthAt = operatorLogo ? 10 : 6;
        if (file.size() < headerLength)
            return std::nullopt;
        const auto twoBytes = [&](std::size_t at) {
            return std::size_t{static_cast<unsigned char>(file[at])} +
                   256 * std::size_t{static_cast<unsigned char>(file[at + 1])};
        };
        const std::size_t width = twoBytes(widthAt);
        const std::size_t height = twoBytes(widthAt + 2);
        if (width == 0 || height == 0)
            return std::nullopt;
        for (std::size_t r = 0; r < kRows && r < height; ++r)
            for (std::size_t c = 0; c < kColumns && c < width; ++c)
                if (const std::size_t at = headerLength + r * width + c; at < file.size())
                    logo.cells[r * kColumns + c] = valueOf(file[at]);
        return logo;
    }

    std::string line(file.substr(0, file.find('\r')));
    line = line.substr(0, line.find('\0')).substr(0, 11 + kColumns * kRows);
    for (std::size_t i = 11; i < line.size(); ++i)
        logo.cells[i - 11] = valueOf(line[i]);
    logo.textLine = line;
    return logo;
}
