#include "SourcePicture.h"

#include "LogoLine.h"
#include "PictureBytes.h"
#include "PictureFormats.h"
#include "QuietStandardError.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace lumetta {
namespace {

std::variant<SourcePicture, SourceFailure>
phonePicture(std::string_view bytes, const std::string &name, std::optional<PictureFormat> named)
{
    PictureParse<Picture> parsed = wholePictureOfBytes(bytes, true, named);
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
        return SourceFailure{pictureFailure(*failure, name)};
    Picture &picture = std::get<Picture>(parsed);
    if (!anyCellHasValue(picture.cells))
        return SourceFailure{Failure{FailureKind::NoCellValue, Subject::File, 0, name}};
    return SourcePicture{std::move(picture)};
}

std::variant<SourcePicture, SourceFailure> qtPicture(std::string_view bytes,
                                                     const std::string &name, std::size_t maxFrames)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QuietStandardError quiet;
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return SourceFailure{Failure{FailureKind::Unrecognised, Subject::File, 0, name},
                             SourceFailure::Reader::Neither};
    SourcePicture source{Picture{PictureFormat::Otb, PictureKind::Unstated, 0, 0, 0}};
    QImage frame;
    while (source.images.size() < maxFrames && reader.read(&frame)) {
        frame.convertTo(QImage::Format_ARGB32);
        // Cut or widened to the first frame's size, transparent where widened.
        if (!source.images.empty() && frame.size() != source.images[0].size())
            frame = frame.copy(source.images[0].rect());
        source.images.push_back(frame);
        if (!reader.supportsAnimation())
            break;
    }
    if (source.images.empty())
        return SourceFailure{Failure{FailureKind::Malformed, Subject::File, 0, name},
                             SourceFailure::Reader::Qt};
    source.picture.width = source.images[0].width();
    source.picture.height = source.images[0].height();
    source.picture.frameCount = source.images.size();
    return source;
}

} // namespace

std::variant<SourcePicture, SourceFailure>
sourceOfBytes(std::string_view bytes, const std::string &name, std::size_t maxFrames)
{
    const std::optional<PictureFormat> named = formatOfName(name);
    const PictureParse<PictureFormat> signed_ = recognisePicture(bytes, true);
    if (std::holds_alternative<PictureFormat>(signed_) || named)
        return phonePicture(bytes, name, named);
    if (bytes.empty())
        return SourceFailure{Failure{FailureKind::Empty, Subject::File, 0, name}};
    return qtPicture(bytes, name, maxFrames);
}

} // namespace lumetta
