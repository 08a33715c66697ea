#pragma once

#include <string_view>

namespace lumetta {

// True when name matches one of the ";"-separated wildcard patterns, where "*"
// stands for any run of characters and "?" for one. Letters compare without
// regard to ASCII case, as file names do on the system the patterns come from.
bool matchesPattern(std::string_view name, std::string_view patterns);

// The order of a file list: ASCII case ignored, ties broken byte by byte so
// that names differing only in case still have a fixed order.
bool nameLess(std::string_view a, std::string_view b);

} // namespace lumetta
