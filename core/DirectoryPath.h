#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

// The directories from the root of an absolute path down to the path itself:
// "/a/b" gives "/", "/a", "/a/b"; "C:\a" gives "C:\", "C:\a". Doubled and
// trailing separators are dropped.
std::vector<std::string> pathChain(std::string_view path);

// The last name of a path as a directory list shows it; a root shows whole.
std::string_view lastName(std::string_view path);

// True when path is root or lies below it, comparing whole names.
bool isWithin(std::string_view path, std::string_view root);

} // namespace lumetta
