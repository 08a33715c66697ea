#include "PictureFacts.h"

#include "PictureFormats.h"
#include "PictureText.h"
#include "Translation.h"

namespace lumetta {
namespace {

const char *kindText(PictureKind kind)
{
    switch (kind) {
    case PictureKind::OperatorLogo:
        return translated("logo di operatore");
    case PictureKind::CallerGroupLogo:
        return translated("logo di gruppo");
    case PictureKind::StartUpLogo:
        return translated("logo di accensione");
    case PictureKind::PictureImage:
        return translated("immagine");
    case PictureKind::Unstated:
        break;
    }
    return nullptr;
}

std::string upperCase(std::string key)
{
    for (char &c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

} // namespace

PictureFacts PictureFacts::of(const Picture &picture, const NetworkLookup &lookup)
{
    PictureFacts facts{std::string(formatRow(picture.format).key),
                       picture.kind,
                       picture.width,
                       picture.height,
                       picture.frameCount,
                       picture.networkCode};
    if (!facts.networkCode.empty())
        facts.network = lookup.facts(facts.networkCode);
    facts.text = utf8OfLatin1(picture.text);
    return facts;
}

std::vector<FactLine> PictureFacts::lines() const
{
    std::vector<FactLine> lines{{translated("formato"), upperCase(format)}};
    if (const char *kindWords = kindText(kind))
        lines.push_back({translated("tipo"), kindWords});
    // No-break spaces: a size is never split across lines.
    lines.push_back({translated("dimensione"),
                     std::to_string(width) + "\u00A0×\u00A0" + std::to_string(height)});
    lines.push_back({translated("immagini"), std::to_string(frameCount)});
    if (!networkCode.empty()) {
        const std::string names = network ? network->namesText() : std::string();
        lines.push_back(
            {translated("rete"), names.empty() ? networkCode : networkCode + ", " + names});
        if (network && !network->countries.empty())
            lines.push_back({translatedPlural("paese", "paesi", network->countries.size()),
                             network->countriesText()});
    }
    if (!text.empty())
        lines.push_back({translated("testo"), text});
    return lines;
}

} // namespace lumetta
