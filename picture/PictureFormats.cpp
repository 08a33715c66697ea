#include "PictureFormats.h"

#include <algorithm>

namespace lumetta {
namespace {

constexpr std::string_view kNolAliases[] = {"application/x-nokia-operator-logo"};
constexpr std::string_view kNggAliases[] = {"application/x-nokia-group-graphic"};

constexpr PixbufPattern kNolPatterns[] = {{"NOLx\001x", "   z z", 100}};
constexpr PixbufPattern kNggPatterns[] = {{"NGGx\001x", "   z z", 100}};
constexpr PixbufPattern kNlmPatterns[] = {{"NLM ", "", 100}};
constexpr PixbufPattern kNpmPatterns[] = {{"NPMx", "   z", 100}};
// FORM begins every IFF file too, whose 4-byte size is followed by its
// type's four letters. A start-up logo's 2-byte size is followed by its
// first chunk: the picture, or one of at most 504 bytes (NslReader.cpp), so
// that byte 10, the high byte of that chunk's size, is 00 or 01 where an IFF
// file has a letter, wherever the picture comes.
constexpr PixbufPattern kNslPatterns[] = {
    {"FORMxxNSLD", "    xx    ", 100},
    {"FORMxxxxxxx", "    xxxxxxz", 100},
    {"FORMxxxxxx\001", "    xxxxxx ", 100},
};
// 00, a width, a height, 01: fixed bytes rather than a signature, so that
// both the pattern and the MIME magic give way to any other type's. The
// magic (15) still outweighs TGA's guess by bytes 1 and 2 (10), which a
// one-cell bitmap, 00 01 01 01, meets: gdk-pixbuf asks the database for the
// bytes' type before it looks at the name, and takes a certain answer. The
// magic asks for one of the width's bits: 00 00 00 01 begins many files.
constexpr PixbufPattern kOtbPatterns[] = {{"xxx\001", "znn ", 10}};

constexpr FormatRow kFormats[] = {
    {PictureFormat::Nol, "nol", "image/x-nokia-operator-logo", kNolAliases,
     shownText("Nokia operator logo"), "Logo operatore Nokia",
     R"(<match type="string" offset="0" value="NOL\x00\x01\x00"/>)", 50, kNolPatterns, "LumettaNol",
     0, WindowUse::Draws, true, true, 65535, 65535, 1, 0},
    {PictureFormat::Ngg, "ngg", "image/x-nokia-group-graphic", kNggAliases,
     shownText("Nokia caller-group logo"), "Logo di gruppo Nokia",
     R"(<match type="string" offset="0" value="NGG\x00\x01\x00"/>)", 50, kNggPatterns, "LumettaNgg",
     0, WindowUse::Draws, true, true, 65535, 65535, 1, 0},
    // NLM stores no delay. Four frames a second shows each frame of these
    // few-frame, few-pixel pictures long enough to be seen, and still moves.
    {PictureFormat::Nlm,
     "nlm",
     "image/x-nokia-logo-manager",
     {},
     shownText("Nokia Logo Manager logo"),
     "Logo di Nokia Logo Manager",
     R"(<match type="string" offset="0" value="NLM "/>)",
     50,
     kNlmPatterns,
     "LumettaNlm",
     250,
     WindowUse::ByKind,
     false,
     false,
     255,
     255,
     256,
     0},
    {PictureFormat::Nsl,
     "nsl",
     "image/x-nokia-startup-logo",
     {},
     shownText("Nokia start-up logo"),
     "Logo di accensione Nokia",
     R"(<match type="string" offset="0" value="FORM">
  <match type="string" offset="6" value="NSLD"/>
  <match type="byte" offset="10" value="0x00" mask="0xfe"/>
</match>)",
     50,
     kNslPatterns,
     "LumettaNsl",
     0,
     WindowUse::Names,
     false,
     false,
     96,
     65,
     1,
     0},
    {PictureFormat::Npm,
     "npm",
     "image/x-nokia-picture-message",
     {},
     shownText("Nokia picture message"),
     "Messaggio illustrato Nokia",
     R"(<match type="string" offset="0" value="NPM\x00"/>)",
     50,
     kNpmPatterns,
     "LumettaNpm",
     0,
     WindowUse::Names,
     false,
     false,
     255,
     255,
     1,
     255},
    {PictureFormat::Otb,
     "otb",
     "image/x-nokia-ota-bitmap",
     {},
     shownText("Nokia over-the-air bitmap"),
     "Immagine OTA Nokia",
     R"(<match type="big32" offset="0" value="0x00000001" mask="0xff0000ff">
  <match type="byte" offset="1" value="0x01" mask="0x01"/>
  <match type="byte" offset="1" value="0x02" mask="0x02"/>
  <match type="byte" offset="1" value="0x04" mask="0x04"/>
  <match type="byte" offset="1" value="0x08" mask="0x08"/>
  <match type="byte" offset="1" value="0x10" mask="0x10"/>
  <match type="byte" offset="1" value="0x20" mask="0x20"/>
  <match type="byte" offset="1" value="0x40" mask="0x40"/>
  <match type="byte" offset="1" value="0x80" mask="0x80"/>
</match>)",
     15,
     kOtbPatterns,
     "LumettaOtb",
     0,
     WindowUse::Draws,
     false,
     // Its sides of two bytes could say 65535: a few bytes would then
     // declare 4 G cells. 4096 holds every picture a phone shows and then
     // some, and no more cells than the largest logo manager file.
     true,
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
