#pragma once

#include "Colour.h"
#include "LogoLine.h"

#include <array>
#include <cstdint>

namespace lumetta {

// The colours the viewer starts with.
inline constexpr Colour kStartColoreSfondo = rgb(0, 255, 0);
inline constexpr Colour kStartColore1piano = rgb(0, 0, 0);

// Red, green, blue and alpha, a byte each, in that order.
using Rgba = std::array<std::uint8_t, 4>;

// How every program that shows a picture colours a cell, so that a logo
// looks the same in all of them: as the viewer starts, set cells in its
// foreground (black) and clear ones in its background (green); a cell
// without a value lets what is behind it show.
constexpr Rgba cellColour(CellValue value)
{
    const auto opaque = [](Colour colour) {
        return Rgba{static_cast<std::uint8_t>(redOf(colour)),
                    static_cast<std::uint8_t>(greenOf(colour)),
                    static_cast<std::uint8_t>(blueOf(colour)), 255};
    };
    switch (value) {
    case CellValue::Set:
        return opaque(kStartColore1piano);
    case CellValue::Clear:
        return opaque(kStartColoreSfondo);
    case CellValue::None:
        break;
    }
    return Rgba{0, 0, 0, 0};
}

} // namespace lumetta
