#include "PictureFile.h"

#include "FilePrefix.h"
#include "PictureBytes.h"
#include "PictureFormats.h"

#include <algorithm>
#include <utility>

namespace lumetta {
namespace {

// Reads on as far as `parse` asks, each time from the start: a file
// rewritten meanwhile is read whole again, never spliced. Every ask is for
// more than the last read gave, so this ends.
template <typename Parse> Result<Picture> readAsAsked(const std::string &path, Parse parse)
{
    std::size_t asked = kFirstReadLength;
    for (;;) {
        Result<FilePrefix> read = readFilePrefix(path, asked);
        if (!read.ok())
            return read.failure();
        PictureParse<Picture> parsed = parse(read.value(), read.value().bytes.size() < asked);
        if (Picture *picture = std::get_if<Picture>(&parsed))
            return std::move(*picture);
        if (const PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
            return pictureFailure(*failure, path);
        asked = std::get<MoreBytes>(parsed).count;
    }
}

PictureParse<Picture> firstFrameOf(const FilePrefix &file, bool whole,
                                   std::optional<PictureFormat> named)
{
    const std::string_view bytes = file.bytes;
    PictureParse<PictureFormat> recognised = formatOfBytes(bytes, whole, named);
    if (const MoreBytes *more = std::get_if<MoreBytes>(&recognised))
        return *more;
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&recognised))
        return *failure;
    const PictureFormat format = std::get<PictureFormat>(recognised);

    PictureParse<PictureHeader> parsed = readPictureHeader(bytes, whole, format);
    if (const MoreBytes *more = std::get_if<MoreBytes>(&parsed))
        return *more;
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
        return *failure;
    PictureHeader &header = std::get<PictureHeader>(parsed);
    // Its one frame is all of it.
    if (header.frameCount == 1)
        return pictureOfBytes(bytes, whole, named);

    if (!whole && bytes.size() < header.length) {
        // A file that gives no size is read as far as its header declares.
        if (!file.size)
            return MoreBytes{header.length, FailureKind::Truncated};
        // One that grew since it was opened may give more than its size.
        if (const std::optional<PictureFailure> fault =
                checkPictureLength(header, std::max<std::uint64_t>(*file.size, bytes.size())))
            return *fault;
    }
    Picture picture{header.format, header.kind, header.width, header.height, 1};
    picture.networkCode = std::move(header.networkCode);
    picture.text = std::move(header.text);
    // One memset, where resize() would take the cells one at a time.
    picture.cells.assign(header.cellsPerFrame(), CellValue::None);
    PictureParse<CellsWritten> decoded = decodePictureFrame(bytes, whole, header, 0, picture.cells);
    if (const MoreBytes *more = std::get_if<MoreBytes>(&decoded))
        return *more;
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&decoded))
        return *failure;
    return picture;
}

} // namespace

Result<Picture> readPicture(const std::string &path)
{
    const std::optional<PictureFormat> named = formatOfName(path);
    return readAsAsked(path, [&](const FilePrefix &file, bool whole) {
        return pictureOfBytes(file.bytes, whole, named);
    });
}

Result<Picture> readFirstFrame(const std::string &path)
{
    const std::optional<PictureFormat> named = formatOfName(path);
    return readAsAsked(
        path, [&](const FilePrefix &file, bool whole) { return firstFrameOf(file, whole, named); });
}

} // namespace lumetta
