#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace lumetta {

// A mobile network's code as a logo's header holds it: two numbers, so that
// "722 010" and "722 10" are one code.
struct NetworkCode
{
    unsigned country = 0;
    unsigned network = 0;

    auto operator<=>(const NetworkCode &) const = default;
};

// "MCC MNC": two groups of digits, spaces between them, each at most what
// the header's two bytes hold. Nothing for any other text.
std::optional<NetworkCode> networkCodeOf(std::string_view text);

// As phone suites print it: "222 01".
std::string networkCodeText(NetworkCode code);

} // namespace lumetta
