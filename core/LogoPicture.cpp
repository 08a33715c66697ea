#include "LogoPicture.h"

#include "LogoContainer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace lumetta {
namespace {

// Country and network, two bytes each, least significant first, after the
// signature; printed as gammu and gnokii print them.
std::string networkCodeOf(std::string_view bytes)
{
    if (containerOf(bytes) != &kNolContainer || bytes.size() < 10)
        return {};
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    char code[16];
    std::snprintf(code, sizeof code, "%u %02u", word(6), word(8));
    return code;
}

} // namespace

Picture logoPicture(std::string line, PictureFormat format, std::string_view bytes)
{
    // The cells follow the lead in row order, as cellValue reads them.
    Frame cells(std::size_t{kLogoColumns} * kLogoRows, CellValue::None);
    const std::string_view held =
        std::string_view(line).substr(std::min(line.size(), kLogoLeadLength));
    const std::size_t count = std::min(cells.size(), held.size());
    for (std::size_t i = 0; i < count; ++i)
        cells[i] = cellValueOf(held[i]);
    Picture picture{format,
                    format == PictureFormat::Nol ? PictureKind::OperatorLogo
                                                 : PictureKind::CallerGroupLogo,
                    kLogoColumns,
                    kLogoRows,
                    {}};
    picture.frames.push_back(std::move(cells));
    picture.networkCode = networkCodeOf(bytes);
    picture.logoLine = std::move(line);
    return picture;
}

std::string logoLineOf(Picture picture)
{
    if (picture.format == PictureFormat::Nol || picture.format == PictureFormat::Ngg)
        return std::move(picture.logoLine);
    return pictureLine({}, static_cast<std::size_t>(picture.width),
                       static_cast<std::size_t>(picture.height), [&](std::size_t c, std::size_t r) {
                           return cellCharacter(
                               picture.cell(0, static_cast<int>(c), static_cast<int>(r)));
                       });
}

} // namespace lumetta
