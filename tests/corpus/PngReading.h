#pragma once

#include "DecodedPng.h"
#include "Reading.h"

#include <string>

// The cells of a PNG of zoom x zoom pixels a cell: '?' for a square not all
// of one colour, or of a colour that is none of a cell's three.
inline Reading pngReading(const DecodedPng &png, int zoom)
{
    Reading reading;
    const auto z = static_cast<unsigned>(zoom);
    if (png.width % z != 0 || png.height % z != 0) {
        reading.refusal = "a PNG of " + std::to_string(png.width) + " x " +
                          std::to_string(png.height) + " pixels, no whole number of cells";
        return reading;
    }
    reading.width = static_cast<int>(png.width / z);
    reading.height = static_cast<int>(png.height / z);
    std::string cells;
    for (unsigned r = 0; r < png.height / z; ++r)
        for (unsigned c = 0; c < png.width / z; ++c) {
            const std::string colour = png.colourAt(c * z, r * z);
            char cell = colour == "black"         ? '1'
                        : colour == "green"       ? '0'
                        : colour == "transparent" ? '-'
                                                  : '?';
            for (unsigned y = r * z; y < (r + 1) * z; ++y)
                for (unsigned x = c * z; x < (c + 1) * z; ++x)
                    if (png.colourAt(x, y) != colour)
                        cell = '?';
            cells += cell;
        }
    reading.frames = {cells};
    return reading;
}
