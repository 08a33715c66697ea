#include "LogoContainer.h"

#include "LogoLine.h"

#include <algorithm>

namespace lumetta {
namespace {

// Two bytes, least significant first.
std::size_t twoBytesAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) |
           std::size_t{static_cast<unsigned char>(bytes[at + 1])} << 8;
}

void putTwoBytes(std::string &bytes, std::size_t at, std::size_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

char cellCharacter(char byte)
{
    return byte == '0' || byte == '1' ? byte : ' ';
}

} // namespace

ContainerSize containerSize(const LogoContainer &container, std::string_view bytes)
{
    return {twoBytesAt(bytes, container.widthAt), twoBytesAt(bytes, container.heightAt)};
}

std::string containerBytes(const LogoContainer &container, std::size_t width, std::size_t height,
                           std::span<const CellValue> cells)
{
    std::string bytes(container.headerLength, '\0');
    std::copy(container.signature.begin(), container.signature.end(), bytes.begin());
    putTwoBytes(bytes, container.widthAt, width);
    putTwoBytes(bytes, container.heightAt, height);
    // Two words of 1 before the last two bytes, as the phone suites write.
    bytes[container.headerLength - 6] = 1;
    bytes[container.headerLength - 4] = 1;
    bytes.reserve(bytes.size() + cells.size());
    for (const CellValue cell : cells)
        bytes += cell == CellValue::Set ? '1' : '0';
    return bytes;
}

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
    const ContainerSize size = containerSize(container, bytes);
    const std::size_t rows = std::min(size.height, static_cast<std::size_t>(kLogoRows));
    if (rows == 0)
        return container.headerLength;
    // Up to the last cell shown: a wide logo's cells past column 72 of its
    // 14th row are never drawn.
    return container.headerLength + (rows - 1) * size.width +
           std::min(size.width, static_cast<std::size_t>(kLogoColumns));
}

std::optional<PictureFailure> checkContainerHeader(const LogoContainer &container,
                                                   std::string_view bytes)
{
    if (bytes.size() < container.headerLength)
        return PictureFailure{FailureKind::IncompleteHeader};
    const ContainerSize size = containerSize(container, bytes);
    if (size.width == 0 || size.height == 0)
        return PictureFailure{FailureKind::ZeroSize};
    return std::nullopt;
}

PictureParse<std::string> containerLine(const LogoContainer &container, std::string_view bytes)
{
    if (const std::optional<PictureFailure> fault = checkContainerHeader(container, bytes))
        return *fault;
    const ContainerSize size = containerSize(container, bytes);

    // The lead names the layout, so the line tells where it came from.
    std::string line(kLogoLineUsefulLength, ' ');
    std::copy_n(container.signature.begin(), 3, line.begin());
    const std::string_view cells = bytes.substr(container.headerLength);
    const std::size_t rows = std::min(size.height, static_cast<std::size_t>(kLogoRows));
    const std::size_t columns = std::min(size.width, static_cast<std::size_t>(kLogoColumns));
    // Row by row, as far as the bytes go: image programs decode a logo on
    // every open, and a cell at a time cost more than Qt's whole PBM read.
    // Rows as wide as the line's lie end to end in both, as one run.
    const bool run = size.width == kLogoColumns;
    for (std::size_t r = 0; r < (run ? 1 : rows) && r * size.width < cells.size(); ++r) {
        const std::string_view row = cells.substr(r * size.width, run ? rows * columns : columns);
        std::transform(row.begin(), row.end(),
                       line.begin() +
                           static_cast<std::ptrdiff_t>(kLogoLeadLength + r * kLogoColumns),
                       [](char cell) { return cellCharacter(cell); });
    }
    return line;
}

} // namespace lumetta
