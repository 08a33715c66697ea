#pragma once

#include "DecodedPng.h"

#include <functional>
#include <string>

// The colour a cell should have: "black", "green" or "transparent", for
// column c and row r, both counted from 1.
using CellColourOf = std::function<std::string(int c, int r)>;

// Every pixel of a PNG of columns x rows cells of zoom x zoom pixels: cell
// (c, r) is the square from ((c - 1) z, (r - 1) z) to (c z - 1, r z - 1), all
// of it in the cell's colour. Empty when all are right, else the first few
// that are not.
inline std::string wrongPngCells(const std::string &file, int columns, int rows, int zoom,
                                 const CellColourOf &expected)
{
    const DecodedPng png = DecodedPng::of(file);
    if (!png.ok)
        return png.error;
    const auto z = static_cast<unsigned>(zoom);
    if (png.width != static_cast<unsigned>(columns) * z ||
        png.height != static_cast<unsigned>(rows) * z)
        return "a PNG of " + std::to_string(png.width) + " x " + std::to_string(png.height);
    std::string wrong;
    int count = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            const std::string colour = expected(c, r);
            bool right = true;
            for (unsigned y = (r - 1) * z; right && y < r * z; ++y)
                for (unsigned x = (c - 1) * z; right && x < c * z; ++x)
                    if (png.colourAt(x, y) != colour) {
                        right = false;
                        if (++count <= 10)
                            wrong += "cell (" + std::to_string(c) + ", " + std::to_string(r) +
                                     ") at pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                     ") is " + png.colourAt(x, y) + ", not " + colour + "; ";
                    }
        }
    return count == 0 ? "" : std::to_string(count) + " wrong cells: " + wrong;
}
