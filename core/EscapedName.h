#pragma once

#include <string>
#include <string_view>

namespace lumetta {

// A name as UTF-8 that shows on one row and as itself: "\n", "\t", "\r" and
// "\xHH" for the other C0 and C1 controls and DEL, "\uHHHH" for the
// bidirectional controls and the line and paragraph separators, and "\\" for
// a backslash where it is no separator, so that no name shows as another.
// Bytes that are not UTF-8 become U+FFFD, one for each, so that a terminal
// reading another encoding finds no control among them either.
std::string escapedName(std::string_view utf8);

} // namespace lumetta
