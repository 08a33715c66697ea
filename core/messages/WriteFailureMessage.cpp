#include "WriteFailureMessage.h"

#include "PictureFormats.h"

#include <algorithm>

namespace lumetta {
namespace {

// No-break spaces: a size is never split across lines.
std::string sizeText(int width, int height)
{
    return std::to_string(width) + "\u00A0×\u00A0" + std::to_string(height);
}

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
    const std::string name = "il formato " + formatName(format);
    switch (failure) {
    case WriteFailure::TooLarge: {
        const PictureSize largest = largestPicture(format, options);
        return "l'immagine è di " + sizeText(picture.width, picture.height) + " punti e " + name +
               " ne tiene al più " + sizeText(largest.width, largest.height);
    }
    case WriteFailure::TooManyFrames:
        return "l'immagine ha " + std::to_string(picture.frameCount) + " immagini e " + name +
               " ne tiene al più " + std::to_string(row.largestFrameCount);
    case WriteFailure::TextTooLong:
        return "il testo ha " + std::to_string(picture.text.size()) + " caratteri e " + name +
               " ne tiene al più " + std::to_string(row.largestTextLength);
    case WriteFailure::BadNetworkCode:
        return "il codice di rete \"" + picture.networkCode +
               "\" non è fatto di due numeri (\"MCC MNC\")";
    case WriteFailure::NoCells:
        break;
    }
    return "l'immagine non ha nessun punto";
}

} // namespace lumetta
