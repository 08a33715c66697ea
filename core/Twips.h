#pragma once

// The unit of every designed position and size. The widgets convert twips
// once, through toPixels().

namespace lumetta {

inline constexpr int kTwipsPerPixel = 15;

struct TwipPoint
{
    int x;
    int y;
};

struct TwipSize
{
    int width;
    int height;
};

struct TwipRect
{
    int left;
    int top;
    int width;
    int height;
};

// Rounds half away from zero, as the original toolkit did for twip values
// that fall between two pixels.
constexpr int toPixels(double twips)
{
    const double pixels = twips / kTwipsPerPixel;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

} // namespace lumetta
