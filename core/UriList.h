#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumetta {

// The local path a text/uri-list names when it names exactly one file URI of
// this machine ("file:///a%20b", "file:/a%20b", "file://localhost/a%20b" or
// "file://" and this machine's name), percent-decoded to the system's bytes,
// its query and fragment left out; nothing for any other list, and nothing for
// a URI whose escapes hold a separator or a NUL, which no name can.
std::optional<std::string> localPathOfUriList(std::string_view list);

} // namespace lumetta
