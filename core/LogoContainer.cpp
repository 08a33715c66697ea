#include "LogoContainer.h"

#include "LogoLine.h"

#include <algorithm>

namespace lumetta {
namespace {

struct Size
{
    std::size_t width;
    std::size_t height;
};

Size sizeOf(const LogoContainer &container, std::string_view bytes)
{
    return {static_cast<unsigned char>(bytes[container.widthAt]),
            static_cast<unsigned char>(bytes[container.heightAt])};
}

char cellCharacter(char byte)
{
    return byte == '0' || byte == '1' ? byte : ' ';
}

} // namespace

const LogoContainer *containerOf(std::string_view bytes)
{
    for (const LogoContainer *container : {&kNolContainer, &kNggContainer})
        if (bytes.starts_with(container->signature))
            return container;
    return nullptr;
}

std::size_t containerBytesNeeded(const LogoContainer &container, std::string_view bytes)
{
    if (bytes.size() < container.headerLength)
        return container.headerLength;
    const Size size = sizeOf(container, bytes);
    return container.headerLength +
           size.width * std::min(size.height, static_cast<std::size_t>(kLogoRows));
}

Result<std::string> containerLine(const LogoContainer &container, std::string_view bytes)
{
    if (bytes.size() < container.headerLength)
        return Failure{FailureKind::IncompleteHeader};
    const Size size = sizeOf(container, bytes);
    if (size.width == 0 || size.height == 0)
        return Failure{FailureKind::ZeroSize};

    // The lead names the layout, so the line tells where it came from.
    std::string line(container.signature.substr(0, 3));
    line.resize(kLogoLeadLength, ' ');
    const std::string_view cells = bytes.substr(container.headerLength);
    for (std::size_t r = 0; r < kLogoRows; ++r) {
        for (std::size_t c = 0; c < kLogoColumns; ++c) {
            const std::size_t at = r * size.width + c;
            const bool inside = c < size.width && r < size.height && at < cells.size();
            line += inside ? cellCharacter(cells[at]) : ' ';
        }
    }
    return line;
}

} // namespace lumetta
