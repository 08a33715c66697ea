#pragma once

#include "LogoLine.h"
#include "PictureWriter.h"

#include <QImage>
#include <span>

// Between Qt's pictures and cells.

namespace lumetta {

struct Thresholding
{
    // 0 to 255: a luminance below it is a set cell.
    int threshold = 128;
    // Floyd-Steinberg: each pixel's error is spread to those after it.
    bool dither = false;
};

// The width x height cells of a 32-bit ARGB image, row by row: a pixel at
// least half opaque whose luminance (0.299 R + 0.587 G + 0.114 B) is below
// the threshold is set, any other clear.
void imageCells(const QImage &image, const Thresholding &thresholding, std::span<CellValue> cells);

// Cells as such an image: set black, clear white, none transparent.
QImage cellsImage(std::span<const CellValue> cells, int width, int height);

// Scaled, keeping its proportions, to the largest that fits in size, and
// centred on a picture of that size, transparent around it.
QImage fittedImage(const QImage &image, PictureSize size);

} // namespace lumetta
