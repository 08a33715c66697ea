#pragma once

#include <cstdint>

namespace lumetta {

// 0x00BBGGRR, red in the low byte. With the top bit set the low byte names a
// system colour instead, which only the widget side can resolve.
using Colour = std::uint32_t;

inline constexpr Colour kSystemColourFlag = 0x80000000u;
inline constexpr Colour kSystemWindowBackground = 0x80000005u;
inline constexpr Colour kSystemDesktop = 0x80000001u;

constexpr bool isSystemColour(Colour c)
{
    return (c & kSystemColourFlag) != 0;
}
constexpr int redOf(Colour c)
{
    return static_cast<int>(c & 0xFFu);
}
constexpr int greenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}
constexpr Colour rgb(int r, int g, int b)
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

} // namespace lumetta
