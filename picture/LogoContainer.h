#pragma once

#include "LogoLine.h"
#include "PictureFailure.h"
#include "PictureParse.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The binary layout that phone suites write .nol and .ngg files in: a six-byte
// signature, a header holding the logo's width and height (two bytes each,
// least significant first),
// then width x height cells "0" and "1", row by row, with no line ends, and
// maybe other data after them.

namespace lumetta {

struct LogoContainer
{
    std::string_view signature;
    std::size_t headerLength;
    std::size_t widthAt;
    std::size_t heightAt;
};

// Operator logo: the network code sits at bytes 6 to 9.
inline constexpr LogoContainer kNolContainer{std::string_view("NOL\0\1\0", 6), 20, 10, 12};
// Caller-group logo.
inline constexpr LogoContainer kNggContainer{std::string_view("NGG\0\1\0", 6), 16, 6, 8};

struct ContainerSize
{
    std::size_t width;
    std::size_t height;
};

// The width and height a header holds: the bytes must hold the header.
ContainerSize containerSize(const LogoContainer &container, std::string_view bytes);

// The container's header for the size, then a byte "1" for each set cell
// and "0" for any other; the fields between signature and size are 0.
std::string containerBytes(const LogoContainer &container, std::size_t width, std::size_t height,
                           std::span<const CellValue> cells);

// The container whose exact signature the bytes start with, or nullptr: any
// other file is a logo line in the text layout.
const LogoContainer *containerOf(std::string_view bytes);

// How many leading bytes hold the cells the viewer can show: the header and
// the cells up to column 72 of row 14, or of the last row when there are
// fewer. Just the header while that is incomplete.
std::size_t containerBytesNeeded(const LogoContainer &container, std::string_view bytes);

// A header cut short or a size of 0.
std::optional<PictureFailure> checkContainerHeader(const LogoContainer &container,
                                                   std::string_view bytes);

// The cells of a container as a logo line in the text layout, so that the one
// draw action paints both. Cells outside the logo's width and height, missing
// because the file is short, or holding a byte other than "0" and "1" get a
// space, which carries no value; cells beyond 72 x 14 are dropped.
// A header cut short or a size of 0 is refused; never MoreBytes.
PictureParse<std::string> containerLine(const LogoContainer &container, std::string_view bytes);

} // namespace lumetta
