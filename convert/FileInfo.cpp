/*
 * Turns one file into the facts a report shows, or into the sentence that says why there are none.
 * FileInfo::of reads the bytes once and has them decoded. PictureFacts::of then describes a
 * phone's picture, while qtFacts opens the same bytes again for one of Qt's.
 */
#include "FileInfo.h"

#include "Conversion.h"
#include "ConvertMessages.h"
#include "FilePrefix.h"
#include "QuietStandardError.h"
#include "SourcePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>

namespace lumetta {
namespace {

// Qt's format's name and its frame count, without decoding every frame.
PictureFacts qtFacts(const std::string &bytes, const Picture &first)
{
    // fromRawData does not copy, so bytes must outlive the buffer and the reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QuietStandardError quiet;
    QImageReader reader(&buffer);
    const int count = reader.imageCount();
    // Qt gives 0 when a format cannot tell its count and -1 on an error; both become 1, the frame
    // already decoded.
    return PictureFacts{reader.format().toLower().toStdString(), PictureKind::Unstated, first.width,
                        first.height, static_cast<std::size_t>(std::max(count, 1))};
}

} // namespace

FileInfo FileInfo::of(const std::string &file, const NetworkLookup &lookup)
{
    // One byte more than the limit is asked for: a file of exactly kLargestInput bytes passes, and
    // a longer one is noticed without reading it whole.
    Result<FilePrefix> prefix = readFilePrefix(file, kLargestInput + 1);
    if (!prefix.ok())
        return FileInfo{file, readFailureMessage(SourceFailure{prefix.failure()})};
    const std::string &bytes = prefix.value().bytes;
    if (bytes.size() > kLargestInput)
        return FileInfo{file, infoFailureMessage(file, tooLargeInputReason(kLargestInput))};
    const std::variant<SourcePicture, SourceFailure> read = sourceOfBytes(bytes, file, 1);
    if (const SourceFailure *failure = std::get_if<SourceFailure>(&read))
        return FileInfo{file, readFailureMessage(*failure)};
    const SourcePicture &source = std::get<SourcePicture>(read);
    if (source.readByQt())
        return FileInfo{file, qtFacts(bytes, source.picture)};
    return FileInfo{file, PictureFacts::of(source.picture, lookup)};
}

} // namespace lumetta
