#include "PictureFormats.h"

#include <algorithm>

namespace lumetta {
namespace {

constexpr std::string_view kNolAliases[] = {"application/x-nokia-operator-logo"};
constexpr std::string_view kNggAliases[] = {"application/x-nokia-group-graphic"};

constexpr PixbufPattern kNolPatterns[] = {{"NOLx\001x", "   z z", 100}};
constexpr PixbufPattern kNggPatterns[] = {{"NGGx\001x", "   z z", 100}};
constexpr PixbufPattern kNlmPatterns[] = {{"NLM ", "    ", 100}};
constexpr PixbufPattern kNpmPatterns[] = {{"NPMx", "   z", 100}};
// FORM begins every IFF file; the picture's chunk right after the size is
// the usual start-up logo. One whose NSLD comes later is told by the MIME
// database's wider look.
constexpr PixbufPattern kNslPatterns[] = {{"FORMxxNSLD", "    xx    ", 100}};

constexpr FormatRow kFormats[] = {
    {PictureFormat::Nol, "nol", "image/x-nokia-operator-logo", kNolAliases, "Nokia operator logo",
     "Logo operatore Nokia", R"(<match type="string" offset="0" value="NOL\x00\x01\x00"/>)", 50,
     kNolPatterns, "LumettaNol", 0, WindowUse::Draws, true, 65535, 65535, 1, 0},
    {PictureFormat::Ngg, "ngg", "image/x-nokia-group-graphic", kNggAliases,
     "Nokia caller-group logo", "Logo di gruppo Nokia",
     R"(<match type="string" offset="0" value="NGG\x00\x01\x00"/>)", 50, kNggPatterns, "LumettaNgg",
     0, WindowUse::Draws, true, 65535, 65535, 1, 0},
    // NLM stores no delay. Four frames a second shows each frame of these
    // few-frame, few-pixel pictures long enough to be seen, and still moves.
    {PictureFormat::Nlm,
     "nlm",
     "image/x-nokia-logo-manager",
     {},
     "Nokia Logo Manager logo",
     "Logo di Nokia Logo Manager",
     R"(<match type="string" offset="0" value="NLM "/>)",
     50,
     kNlmPatterns,
     "LumettaNlm",
     250,
     WindowUse::ByKind,
     false,
     255,
     255,
     256,
     0},
    {PictureFormat::Nsl,
     "nsl",
     "image/x-nokia-startup-logo",
     {},
     "Nokia start-up logo",
     "Logo di accensione Nokia",
     R"(<match type="string" offset="0" value="FORM">
  <match type="string" offset="6:255" value="NSLD"/>
</match>)",
     50,
     kNslPatterns,
     "LumettaNsl",
     0,
     WindowUse::Names,
     false,
     96,
     65,
     1,
     0},
    {PictureFormat::Npm,
     "npm",
     "image/x-nokia-picture-message",
     {},
     "Nokia picture message",
     "Messaggio illustrato Nokia",
     R"(<match type="string" offset="0" value="NPM\x00"/>)",
     50,
     kNpmPatterns,
     "LumettaNpm",
     0,
     WindowUse::Names,
     false,
     255,
     255,
     1,
     255},
    {PictureFormat::Otb,
     "otb",
     "image/x-nokia-ota-bitmap",
     {},
     "Nokia over-the-air bitmap",
     "Immagine OTA Nokia",
     "",
     0,
     {},
     "LumettaOtb",
     0,
     WindowUse::Draws,
     false,
     // Its sides of two bytes could say 65535: a few bytes would then
     // declare 4 G cells. 4096 holds every picture a phone shows and then
     // some, and no more cells than the largest logo manager file.
     4096,
     4096,
     1,
     0},
};

constexpr KindWords kKinds[] = {
    {PictureKind::Unstated, "", ""},
    {PictureKind::OperatorLogo, "operator-logo", "operator logo"},
    {PictureKind::CallerGroupLogo, "caller-group-logo", "caller-group logo"},
    {PictureKind::StartUpLogo, "startup-logo", "start-up logo"},
    {PictureKind::PictureImage, "picture", "picture"},
};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::span<const FormatRow> pictureFormats()
{
    return kFormats;
}

const FormatRow &formatRow(PictureFormat format)
{
    for (const FormatRow &row : kFormats)
        if (row.format == format)
            return row;
    return kFormats[0];
}

std::optional<PictureFormat> formatOfKey(std::string_view key)
{
    for (const FormatRow &row : kFormats)
        if (row.key == key)
            return row.format;
    return std::nullopt;
}

const KindWords &kindWords(PictureKind kind)
{
    for (const KindWords &words : kKinds)
        if (words.kind == kind)
            return words;
    return kKinds[0];
}

std::span<const KindWords> statedKinds()
{
    return std::span(kKinds).subspan(1);
}

std::optional<PictureKind> kindOfWords(std::string_view words)
{
    for (const KindWords &stated : statedKinds())
        if (words == stated.optionValue || words == stated.text)
            return stated.kind;
    return std::nullopt;
}

PictureKind writtenKind(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Nol:
        return PictureKind::OperatorLogo;
    case PictureFormat::Ngg:
        return PictureKind::CallerGroupLogo;
    case PictureFormat::Nsl:
        return PictureKind::StartUpLogo;
    case PictureFormat::Nlm:
    case PictureFormat::Npm:
        return PictureKind::PictureImage;
    case PictureFormat::Otb:
        break;
    }
    return PictureKind::Unstated;
}

std::optional<PictureFormat> formatOfName(std::string_view name)
{
    for (const FormatRow &row : kFormats) {
        if (name.size() <= row.key.size())
            continue;
        const std::string_view suffix = name.substr(name.size() - row.key.size());
        if (name[name.size() - row.key.size() - 1] == '.' &&
            std::equal(suffix.begin(), suffix.end(), row.key.begin(),
                       [](char a, char b) { return lower(a) == b; }))
            return row.format;
    }
    return std::nullopt;
}

bool windowDraws(PictureFormat format, PictureKind kind)
{
    switch (formatRow(format).window) {
    case WindowUse::Draws:
        return true;
    case WindowUse::Names:
        return false;
    case WindowUse::ByKind:
        break;
    }
    return kind == PictureKind::OperatorLogo || kind == PictureKind::CallerGroupLogo;
}

} // namespace lumetta
