#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

// The order of a file list: ASCII case ignored, ties broken byte by byte so
// that names differing only in case still have a fixed order.
bool nameLess(std::string_view a, std::string_view b);

// Puts names in nameLess order.
void sortNames(std::vector<std::string> &names);

} // namespace lumetta
