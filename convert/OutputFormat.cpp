#include "OutputFormat.h"

#include "PictureFormats.h"

#include <algorithm>

namespace lumetta {
namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == y; });
}

} // namespace

std::string_view OutputFormat::key() const
{
    switch (type) {
    case Type::Png:
        return "png";
    case Type::Gif:
        return "gif";
    case Type::Phone:
        break;
    }
    return formatRow(phone).key;
}

bool OutputFormat::holdsFrames() const
{
    return type == Type::Gif || (type == Type::Phone && formatRow(phone).largestFrameCount > 1);
}

std::optional<OutputFormat> outputFormatOfKey(std::string_view key)
{
    if (sameWord(key, "png"))
        return OutputFormat{OutputFormat::Type::Png};
    if (sameWord(key, "gif"))
        return OutputFormat{OutputFormat::Type::Gif};
    for (const FormatRow &row : pictureFormats())
        if (sameWord(key, row.key))
            return OutputFormat{OutputFormat::Type::Phone, row.format};
    return std::nullopt;
}

std::optional<OutputFormat> outputFormatOfName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos)
        return std::nullopt;
    return outputFormatOfKey(name.substr(dot + 1));
}

std::string_view outputFormatKeys()
{
    return "nol, ngg, nlm, nsl, npm, otb, png, gif";
}

} // namespace lumetta
