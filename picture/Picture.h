#pragma once

#include "LogoLine.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// A picture as every format the core reads gives it: a size, one or more
// frames of cells, and what the file says of itself.

namespace lumetta {

enum class PictureFormat
{
    Nol,
    Ngg,
    Nlm,
    Nsl,
    Npm,
    Otb,
};

// What the picture is for, as far as the file says.
enum class PictureKind
{
    // An over-the-air bitmap does not say.
    Unstated,
    OperatorLogo,
    CallerGroupLogo,
    StartUpLogo,
    // A picture message, or a picture logo manager file.
    PictureImage,
};

struct Picture
{
    PictureFormat format;
    PictureKind kind;
    int width;
    int height;
    // At least one.
    std::size_t frameCount;
    // The frames one after another, each width x height cells row by row,
    // in one piece. Cells without a value come only from NOL and NGG.
    std::vector<CellValue> cells = {};
    // An operator logo container's network code, "MCC MNC" as phone suites
    // write it ("244 05"); empty where the file holds none.
    std::string networkCode = {};
    // A picture message's text, its bytes as the file holds them.
    std::string text = {};
    // NOL and NGG: the logo line the viewer draws them from.
    std::string logoLine = {};

    std::size_t cellsPerFrame() const
    {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }

    std::span<const CellValue> frame(std::size_t index) const
    {
        return std::span(cells).subspan(index * cellsPerFrame(), cellsPerFrame());
    }

    // Cell (column, row) of a frame, all counted from 0.
    CellValue cell(std::size_t index, int column, int row) const
    {
        return frame(index)[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(column)];
    }
};

} // namespace lumetta
