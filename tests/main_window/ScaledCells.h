#pragma once

#include <QImage>
#include <cmath>

// Faults of a checkerboard logo of zoom z shown at a device pixel ratio:
// pixels of a colour the picture does not hold (a blend of its neighbours),
// and cells whose side in device pixels is not ratio x z rounded down or up.
// Each row and each column of device pixels is walked in runs of one colour;
// runs cut off at the image's edge, and the background around the cells,
// are not measured.
inline int unevenCells(const QImage &shown, qreal ratio, int z, QRgb set, QRgb clear,
                       QRgb background)
{
    const int shortest = int(std::floor(ratio * z));
    const int longest = int(std::ceil(ratio * z));
    int faults = 0;
    const auto walk = [&](int length, auto pixelAt) {
        int start = 0;
        for (int i = 1; i <= length; ++i) {
            if (i < length && pixelAt(i) == pixelAt(start))
                continue;
            const QRgb colour = pixelAt(start) & 0xFFFFFF;
            if (colour != (set & 0xFFFFFF) && colour != (clear & 0xFFFFFF) &&
                colour != (background & 0xFFFFFF))
                ++faults;
            else if (colour != (background & 0xFFFFFF) && start > 0 && i < length &&
                     (i - start < shortest || i - start > longest))
                ++faults;
            start = i;
        }
    };
    for (int y = 0; y < shown.height(); ++y)
        walk(shown.width(), [&](int x) { return shown.pixel(x, y); });
    for (int x = 0; x < shown.width(); ++x)
        walk(shown.height(), [&](int y) { return shown.pixel(x, y); });
    return faults;
}
