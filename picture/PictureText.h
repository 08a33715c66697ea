#pragma once

#include <string>
#include <string_view>

namespace lumetta {

// A picture message's text is ISO 8859-1, as smart messaging defines it:
// each byte is the code point of its character. Shown, it is UTF-8.
std::string utf8OfLatin1(std::string_view bytes);

} // namespace lumetta
