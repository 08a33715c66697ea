#include "PictureFile.h"

#include "FilePrefix.h"
#include "LogoFile.h"
#include "PictureBytes.h"
#include "PictureFormats.h"

#include <utility>

namespace lumetta {

Result<Picture> readPicture(const std::string &path)
{
    const std::optional<PictureFormat> named = formatOfName(path);
    // Read on as far as the picture asks, each time from the start: a file
    // rewritten meanwhile is read whole again, never spliced. Every ask is
    // for more than the last read gave, so this ends.
    std::size_t asked = kFirstReadLength;
    for (;;) {
        Result<std::string> bytes = readFilePrefix(path, asked);
        if (!bytes.ok())
            return bytes.failure();
        PictureParse<Picture> parsed =
            pictureOfBytes(bytes.value(), bytes.value().size() < asked, named);
        if (Picture *picture = std::get_if<Picture>(&parsed))
            return std::move(*picture);
        if (const PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
            return pictureFailure(*failure, path);
        asked = std::get<MoreBytes>(parsed).count;
    }
}

} // namespace lumetta
