#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumetta::bench {

// Logo number index (0 to 4095) as a line whose 1008 cells all hold a value:
// the number in binary in the first twelve cells of the top row, and a
// pattern that moves with the number in the rest, so that every logo differs
// from the next in most of its cells.
std::string indexedLogoLine(int index);

// The number of the logo that a picture shows in full, read from the centre
// pixel of every cell, where set cells have the colour set and clear ones
// clear; -1 when it shows no such logo whole.
int shownLogo(const std::vector<std::uint32_t> &pixels, int width, int zoom, std::uint32_t set,
              std::uint32_t clear);

} // namespace lumetta::bench
