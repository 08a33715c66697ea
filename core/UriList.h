#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumetta {

// The local path a text/uri-list names when it names exactly one file URI of
// this machine ("file:///a%20b" or "file://localhost/a%20b"), percent-decoded
// to the system's bytes; nothing for any other list.
std::optional<std::string> localPathOfUriList(std::string_view list);

} // namespace lumetta
