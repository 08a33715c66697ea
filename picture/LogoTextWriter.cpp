#include "FormatWriters.h"
#include "LogoLine.h"

namespace lumetta {

std::string writeLogoText(const Picture &picture)
{
    // The lead names the kind, as phone suites' text files begin; no reader
    // takes anything from it.
    const std::string_view lead =
        picture.kind == PictureKind::OperatorLogo ? "OPLOGO     " : "GRPLOGO    ";
    std::string line =
        pictureLine(lead, kLogoColumns, kLogoRows, [&](std::size_t c, std::size_t r) {
            return cellCharacter(picture.cell(0, static_cast<int>(c), static_cast<int>(r)));
        });
    return line + "\r\n";
}

} // namespace lumetta
