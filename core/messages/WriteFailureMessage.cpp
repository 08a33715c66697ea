#include "WriteFailureMessage.h"

#include "PictureFormats.h"
#include "Translation.h"

#include <algorithm>

namespace lumetta {
namespace {

std::string formatName(PictureFormat format)
{
    std::string name(formatRow(format).key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(c - 'a' + 'A'); });
    return name;
}

} // namespace

std::string writeFailureReason(WriteFailure failure, const Picture &picture, PictureFormat format,
                               const WriteOptions &options)
{
    const FormatRow &row = formatRow(format);
    const std::string name = formatName(format);
    switch (failure) {
    case WriteFailure::TooLarge: {
        const PictureSize largest = largestPicture(format, options);
        // TRANSLATORS: the reasons end a sentence such as "Cannot write the
        // picture: REASON."; %1$s × %2$s and %4$s × %5$s are sizes in cells,
        // between no-break spaces, and %3$s is a format's name, such as "NOL".
        return sentence("l'immagine è di %1$s\u00A0×\u00A0%2$s punti e il formato %3$s ne tiene al "
                        "più %4$s\u00A0×\u00A0%5$s",
                        {std::to_string(picture.width), std::to_string(picture.height), name,
                         std::to_string(largest.width), std::to_string(largest.height)});
    }
    case WriteFailure::TooManyFrames:
        return sentencePlural(
            "l'immagine ha %1$s immagine e il formato %2$s ne tiene al più %3$s",
            "l'immagine ha %1$s immagini e il formato %2$s ne tiene al più %3$s",
            picture.frameCount,
            {std::to_string(picture.frameCount), name, std::to_string(row.largestFrameCount)});
    case WriteFailure::TextTooLong:
        return sentencePlural(
            "il testo ha %1$s carattere e il formato %2$s ne tiene al più %3$s",
            "il testo ha %1$s caratteri e il formato %2$s ne tiene al più %3$s",
            picture.text.size(),
            {std::to_string(picture.text.size()), name, std::to_string(row.largestTextLength)});
    case WriteFailure::BadNetworkCode:
        return sentence("il codice di rete \"%1$s\" non è fatto di due numeri (\"MCC MNC\")",
                        {picture.networkCode});
    case WriteFailure::NoCells:
        break;
    }
    return translated("l'immagine non ha nessun punto");
}

} // namespace lumetta
