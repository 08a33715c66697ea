#pragma once

#include "Colour.h"

#include <span>

namespace lumetta {

struct Dot
{
    float x;
    float y;
    Colour colour;
};

// The drawing surface of a picture box. Coordinates are canvas units of one
// pixel; a point of pen width w is a filled dot w pixels across centred on it.
class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual void setPenWidth(int pixels) = 0;
    virtual void plot(float x, float y, Colour colour) = 0;
    // The same as plotting each dot in turn; a canvas whose plot costs more
    // than the dot itself paints them all in one go.
    virtual void plotDots(std::span<const Dot> dots)
    {
        for (const Dot &dot : dots)
            plot(dot.x, dot.y, dot.colour);
    }
    // Fills the whole canvas with its own background colour.
    virtual void clear() = 0;
};

// The square of pixels a dot covers, shared by every canvas so that they all
// agree on where an even-width dot lies.
struct DotSpan
{
    int left;
    int top;
    int size;
};

constexpr DotSpan dotSpan(float x, float y, int penWidth)
{
    const int size = penWidth < 1 ? 1 : penWidth;
    const int cx = static_cast<int>(x < 0 ? x - 0.5f : x + 0.5f);
    const int cy = static_cast<int>(y < 0 ? y - 0.5f : y + 0.5f);
    return {cx - size / 2, cy - size / 2, size};
}

} // namespace lumetta
