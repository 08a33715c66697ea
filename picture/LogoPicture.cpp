/*
 * Turns the leading bytes of a logo into a header, a logo line or cells. containerOf decides
 * between container and text layout by signature, so that outranks the format passed in. While
 * input may still come, short bytes give MoreBytes with the length to retry with; once whole is
 * true, logoLineOf makes do with missing cells while containerPicture refuses them.
 * pictureLogoLine goes the other way, from a picture back to a line.
 */
#include "LogoPicture.h"

#include "LogoContainer.h"

#include <algorithm>
#include <charconv>

namespace lumetta {
namespace {

// Country and network, two bytes each, least significant first, after the
// signature; printed as gammu and gnokii print them.
std::string networkCodeOf(std::string_view bytes)
{
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // "%u %02u", without the cost of parsing a format each read.
    char code[16];
    // Two numbers of at most 65535 and the space take 11 characters, so 16 are enough. Bytes 6 to
    // 9 holding DE 00 01 00 give "222 01".
    char *end = std::to_chars(code, code + sizeof code, word(6)).ptr;
    *end++ = ' ';
    if (word(8) < 10)
        *end++ = '0';
    end = std::to_chars(end, code + sizeof code, word(8)).ptr;
    return std::string(code, end);
}

} // namespace

PictureParse<PictureHeader> logoHeader(std::string_view bytes, PictureFormat format)
{
    if (bytes.empty())
        return MoreBytes{1, FailureKind::Empty};
    const LogoContainer *container = containerOf(bytes);
    if (container != nullptr)
        format = container == &kNolContainer ? PictureFormat::Nol : PictureFormat::Ngg;
    // 72 x 14 whatever size a container declares, since containerLine clips or pads to that.
    PictureHeader header{format,
                         format == PictureFormat::Nol ? PictureKind::OperatorLogo
                                                      : PictureKind::CallerGroupLogo,
                         kLogoColumns, kLogoRows, 1};
    header.layout = CellLayout::LogoLine;
    header.frameLength = header.cellsPerFrame();
    header.length = kLogoLineUsefulLength;
    if (container == nullptr)
        return header;

    if (bytes.size() < container->headerLength)
        return MoreBytes{container->headerLength, FailureKind::IncompleteHeader};
    if (const std::optional<PictureFailure> fault = checkContainerHeader(*container, bytes))
        return *fault;
    // A 100 x 20 NOL needs 20 + 13 x 100 + 72 = 1392 bytes here, not all 2020.
    header.length = containerBytesNeeded(*container, bytes);
    header.cellsAt = container->headerLength;
    if (container == &kNolContainer)
        header.networkCode = networkCodeOf(bytes);
    return header;
}

PictureParse<std::string> logoLineOf(std::string_view bytes, bool whole)
{
    if (const LogoContainer *container = containerOf(bytes)) {
        const std::size_t needed = containerBytesNeeded(*container, bytes);
        // With whole set, a container short of cells still passes: containerLine leaves spaces for
        // the missing ones.
        if (!whole && bytes.size() < needed)
            return MoreBytes{needed, FailureKind::Truncated};
        return containerLine(*container, bytes);
    }
    // Cutting to 1019 bytes first keeps the scans off the rest of a long file.
    const std::string_view line = firstLine(bytes.substr(0, kLogoLineUsefulLength));
    // Ended by a CR or a NUL, or as long as a line can be used.
    const bool ended = line.size() < bytes.size() || bytes.size() >= kLogoLineUsefulLength;
    // When whole is set, an unended line is taken as it is, even empty; logoCells gives None for
    // what it lacks.
    if (!whole && !ended)
        return MoreBytes{kLogoLineUsefulLength, FailureKind::Empty};
    return std::string(line);
}

// A line shorter than the lead yields no cells instead of an exception from substr, and a longer
// one is cut to the span, so nothing is written past it.
void logoCells(std::string_view line, std::span<CellValue> cells)
{
    // The cells follow the lead in row order, as cellValue reads them.
    const std::string_view held =
        line.substr(std::min(line.size(), kLogoLeadLength)).substr(0, cells.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        cells[i] = cellValueOf(held[i]);
    std::fill(cells.begin() + static_cast<std::ptrdiff_t>(held.size()), cells.end(),
              CellValue::None);
}

PictureParse<Picture> containerPicture(std::string_view bytes, bool whole)
{
    // containerOf gives nullptr for bytes without a signature, so the caller must have made sure
    // of one.
    const LogoContainer &container = *containerOf(bytes);
    if (bytes.size() < container.headerLength && !whole)
        return MoreBytes{container.headerLength, FailureKind::IncompleteHeader};
    if (const std::optional<PictureFailure> fault = checkContainerHeader(container, bytes))
        return *fault;
    const ContainerSize size = containerSize(container, bytes);
    // A 72 x 14 NOL takes 20 + 1008 = 1028 bytes; whatever follows them is ignored.
    const std::size_t length = container.headerLength + size.width * size.height;
    if (bytes.size() < length) {
        if (whole)
            return PictureFailure{FailureKind::Truncated};
        return MoreBytes{length, FailureKind::Truncated};
    }
    const bool operatorLogo = &container == &kNolContainer;
    Picture picture{operatorLogo ? PictureFormat::Nol : PictureFormat::Ngg,
                    operatorLogo ? PictureKind::OperatorLogo : PictureKind::CallerGroupLogo,
                    static_cast<int>(size.width), static_cast<int>(size.height), 1};
    if (operatorLogo)
        picture.networkCode = networkCodeOf(bytes);
    const std::string_view cells =
        bytes.substr(container.headerLength, length - container.headerLength);
    // One memset, where resize() would take the cells one at a time.
    picture.cells.assign(cells.size(), CellValue::None);
    std::transform(cells.begin(), cells.end(), picture.cells.begin(), cellValueOf);
    return picture;
}

std::string pictureLogoLine(Picture picture)
{
    // These carry their line ready in logoLine, which can be moved out because the picture was
    // taken by value.
    if (picture.format == PictureFormat::Nol || picture.format == PictureFormat::Ngg)
        return std::move(picture.logoLine);
    // The empty lead becomes 11 spaces; an 84 x 48 picture keeps just its top left 72 x 14 cells.
    return pictureLine({}, static_cast<std::size_t>(picture.width),
                       static_cast<std::size_t>(picture.height), [&](std::size_t c, std::size_t r) {
                           return cellCharacter(
                               picture.cell(0, static_cast<int>(c), static_cast<int>(r)));
                       });
}

} // namespace lumetta
