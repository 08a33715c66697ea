#pragma once

#include "Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lumetta {

// The first line of a file's bytes: up to the first CR (a lone LF does not end
// it), cut at the first NUL, which a logo line cannot hold.
std::string_view firstLine(std::string_view bytes);

// The logo line of a file: its first line, or, for a file in a phone suite's
// container, its cells put in the text layout. Only the bytes a draw can use
// are read, so a huge file costs no more than a small one.
Result<std::string> readLogoLine(const std::string &path);

} // namespace lumetta
