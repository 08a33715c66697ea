#pragma once

#include "LogoContainer.h"
#include "LogoLine.h"
#include "Result.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace lumetta {

// The logo line of a file: its first line, or, for a file in a phone suite's
// container, its cells put in the text layout. Only the bytes a draw can use
// are read, so a huge file costs no more than a small one.
Result<std::string> readLogoLine(const std::string &path);

// Enough for a text line and for a full-size operator logo container, so that
// the common files are read once.
inline constexpr std::size_t kFirstReadLength = std::max(
    kLogoLineUsefulLength, kNolContainer.headerLength + std::size_t{kLogoColumns} * kLogoRows);

// The same, from the first kFirstReadLength bytes of path (or the whole file)
// already read, for a reader that has looked at them first.
Result<std::string> readLogoLine(const std::string &path, Result<std::string> prefix);

} // namespace lumetta
