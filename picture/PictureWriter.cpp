/*
 * Checks a picture against what the chosen format and layout hold, centres it where the size is
 * fixed, then hands the result to that format's encoder. The limits on size, frames and text are
 * tested before the enlarged copy is made, so that its offsets stay inside its cells. The network
 * code is parsed only on the way to an operator logo container. Nothing is kept between calls, and
 * the caller's picture is left as it was.
 */
#include "PictureWriter.h"

#include "FormatWriters.h"
#include "LogoLine.h"
#include "NslReader.h"
#include "PictureFormats.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace lumetta {
namespace {

bool textLayout(PictureFormat format, const WriteOptions &options)
{
    return options.layout == LogoLayout::Text &&
           (format == PictureFormat::Nol || format == PictureFormat::Ngg);
}

// The fixed size a picture of this size is placed on, or its own.
std::optional<PictureSize> placedSize(const Picture &picture, PictureFormat format,
                                      const WriteOptions &options)
{
    if (textLayout(format, options)) {
        if (picture.width > kLogoColumns || picture.height > kLogoRows)
            return std::nullopt;
        return PictureSize{kLogoColumns, kLogoRows};
    }
    // The first screen that holds both sides wins, so the order of kStartUpScreens decides which
    // one a small picture gets.
    if (format == PictureFormat::Nsl) {
        for (const StartUpScreen &screen : kStartUpScreens)
            if (picture.width <= screen.width && picture.height <= screen.height)
                return PictureSize{screen.width, screen.height};
        return std::nullopt;
    }
    const FormatRow &row = formatRow(format);
    if (picture.width > row.largestWidth || picture.height > row.largestHeight)
        return std::nullopt;
    return PictureSize{picture.width, picture.height};
}

// Each frame centred on width x height, the cells around it clear.
Picture placed(const Picture &picture, PictureSize size)
{
    if (size.width == picture.width && size.height == picture.height)
        return picture;
    // The copy keeps the frame count and the other fields. The new sides must be set before
    // cellsPerFrame() is asked, or the buffer would have the old frame's size.
    Picture out = picture;
    out.width = size.width;
    out.height = size.height;
    out.cells.assign(out.cellsPerFrame() * picture.frameCount, CellValue::Clear);
    // Halves round down, so an odd cell left over goes to the right or below: 51 x 9 on 72 x 14
    // starts at column 10, row 2, with 11 columns and 3 rows after it. Its first row is then
    // copied to cell 2 x 72 + 10 = 154.
    const int left = (size.width - picture.width) / 2;
    const int top = (size.height - picture.height) / 2;
    for (std::size_t f = 0; f < picture.frameCount; ++f)
        for (int y = 0; y < picture.height; ++y) {
            const auto from = picture.frame(f).subspan(static_cast<std::size_t>(y) *
                                                           static_cast<std::size_t>(picture.width),
                                                       static_cast<std::size_t>(picture.width));
            const std::size_t to =
                f * out.cellsPerFrame() +
                static_cast<std::size_t>(top + y) * static_cast<std::size_t>(size.width) +
                static_cast<std::size_t>(left);
            std::copy(from.begin(), from.end(),
                      out.cells.begin() + static_cast<std::ptrdiff_t>(to));
        }
    return out;
}

// "MCC MNC": two groups of digits, spaces between them.
std::optional<NetworkCode> networkCodeOf(std::string_view text)
{
    if (text.empty())
        return NetworkCode{0, 0};
    const auto number = [&](std::string_view digits) -> std::optional<unsigned> {
        unsigned value = 0;
        const char *end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, value);
        // from_chars stops at the first character that is no digit, so "05x" ends early and is
        // refused. Leading zeros are lost: "05" gives 5.
        if (digits.empty() || digits[0] == '+' || error != std::errc() || stop != end ||
            value > 0xFFFF)
            return std::nullopt;
        return value;
    };
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    // A run of spaces counts as one separator. A leading space leaves the first group empty and a
    // trailing one leaves a stray character or no second group, so both are refused.
    const std::size_t next = text.find_first_not_of(' ', space);
    const std::optional<unsigned> country = number(text.substr(0, space));
    const std::optional<unsigned> network =
        next == std::string_view::npos ? std::nullopt : number(text.substr(next));
    if (!country || !network)
        return std::nullopt;
    return NetworkCode{*country, *network};
}

} // namespace

PictureSize largestPicture(PictureFormat format, const WriteOptions &options)
{
    if (textLayout(format, options))
        return {kLogoColumns, kLogoRows};
    const FormatRow &row = formatRow(format);
    return {row.largestWidth, row.largestHeight};
}

std::variant<std::string, WriteFailure> writePicture(const Picture &picture, PictureFormat format,
                                                     const WriteOptions &options)
{
    const FormatRow &row = formatRow(format);
    // The later size checks only bound the sides from above; a zero or negative side would pass
    // them.
    if (picture.width <= 0 || picture.height <= 0 || picture.frameCount == 0)
        return WriteFailure::NoCells;
    if (picture.frameCount > row.largestFrameCount)
        return WriteFailure::TooManyFrames;
    const std::optional<PictureSize> size = placedSize(picture, format, options);
    if (!size)
        return WriteFailure::TooLarge;
    // The other formats have a limit of 0 in the table. Their pictures may still carry a text,
    // which does not stop the write.
    if (picture.text.size() > row.largestTextLength && format == PictureFormat::Npm)
        return WriteFailure::TextTooLong;
    const Picture out = placed(picture, *size);

    switch (format) {
    case PictureFormat::Nol: {
        // Leaves the switch for the text layout's shared ending, so a malformed network code
        // refuses only a container.
        if (textLayout(format, options))
            break;
        const std::optional<NetworkCode> code = networkCodeOf(picture.networkCode);
        if (!code)
            return WriteFailure::BadNetworkCode;
        return writeNol(out, *code);
    }
    case PictureFormat::Ngg:
        if (textLayout(format, options))
            break;
        return writeNgg(out);
    case PictureFormat::Nlm:
        return writeNlm(out);
    case PictureFormat::Nsl:
        return writeNsl(out);
    case PictureFormat::Npm:
        return writeNpm(out);
    case PictureFormat::Otb:
        return writeOtb(out);
    }
    // Only NOL and NGG in the text layout get here. The kind follows the format asked for,
    // whatever kind the picture had.
    Picture logo = out;
    logo.kind =
        format == PictureFormat::Nol ? PictureKind::OperatorLogo : PictureKind::CallerGroupLogo;
    return writeLogoText(logo);
}

} // namespace lumetta
