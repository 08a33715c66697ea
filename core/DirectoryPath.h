#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Directory and file name with exactly one separator between them; a root
// such as "/" or "C:\" already ends in one.
std::string joinPath(std::string_view directory, std::string_view fileName);

// The directories from the root of an absolute path down to the path itself:
// "/a/b" gives "/", "/a", "/a/b"; "C:\a" gives "C:\", "C:\a". Doubled and
// trailing separators are dropped.
std::vector<std::string> pathChain(std::string_view path);

// The last name of a path as a directory list shows it; a root shows whole.
std::string_view lastName(std::string_view path);

// path made absolute from the folder current. Its "." and ".." stay for the
// system to resolve: through a link, ".." is the folder above the link's
// target, which no reading of the names can know.
std::string absolutePath(std::string_view path, std::string_view current);

// The folder an absolute path lies in; a root is its own.
std::string parentPath(std::string_view path);

// True when path is root or lies below it, comparing whole names.
bool isWithin(std::string_view path, std::string_view root);

} // namespace lumetta
