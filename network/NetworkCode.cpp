#include "NetworkCode.h"

#include <charconv>

namespace lumetta {
namespace {

constexpr unsigned kLargestNumber = 65535;

std::optional<unsigned> numberOf(std::string_view digits)
{
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value > kLargestNumber)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<NetworkCode> networkCodeOf(std::string_view text)
{
    const std::size_t space = text.find(' ');
    const std::size_t next = text.find_first_not_of(' ', space);
    if (space == std::string_view::npos || next == std::string_view::npos)
        return std::nullopt;
    const std::optional<unsigned> country = numberOf(text.substr(0, space));
    const std::optional<unsigned> network = numberOf(text.substr(next));
    if (!country || !network)
        return std::nullopt;
    return NetworkCode{*country, *network};
}

std::string networkCodeText(NetworkCode code)
{
    return std::to_string(code.country) + (code.network < 10 ? " 0" : " ") +
           std::to_string(code.network);
}

} // namespace lumetta
