// Raw bytes through Qt's own reader and the image-format plug-in, as an
// image program meets a file nobody checked. The first byte picks the
// format the reader is given, or none, for the plug-in to tell by content;
// the rest is the file, in a QBuffer. Every frame is read. A failure without
// an error, a frame of another size or pixel format than the reader said,
// more frames than it said, or a pixel in any colour but a cell's is a
// finding.

#include "FuzzCheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr const char *kFormats[] = {"nol", "ngg", "nlm", "nsl", "npm", "otb", ""};

bool isOurs(const QByteArray &format)
{
    return std::find(std::begin(kFormats), std::end(kFormats) - 1, format) !=
           std::end(kFormats) - 1;
}

void checkFrame(const QImage &image, QSize size, QImage::Format format)
{
    check(image.size() == size, "a frame of another size than the reader said");
    check(image.format() == format, "a frame in another pixel format than the reader said");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            check(pixel == 0xFF000000u || pixel == 0xFF00FF00u || pixel == 0,
                  "a pixel in another colour than a cell's");
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The plug-in alone: Qt's other plug-ins are not under test.
    QCoreApplication::setLibraryPaths({QStringLiteral(LUMETTA_QT6_PLUGINS)});
    // Most inputs are refused, each with a line in the log: a run's log would
    // hold little else.
    QLoggingCategory::setFilterRules(QStringLiteral("lumetta.imageformat.warning=false"));
    check(QImageReader::supportedImageFormats().contains("nlm"), "the plug-in is not found");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kFormats[data[0] % std::size(kFormats)]);
    const QSize pictureSize = reader.size();
    const int frames = reader.imageCount();
    const QImage::Format format = reader.imageFormat();
    // Qt's own readers, which answer for what they tell by content, are not
    // under test.
    if (!isOurs(reader.format()))
        return 0;
    for (int frame = 0;; ++frame) {
        const QImage image = reader.read();
        if (image.isNull()) {
            check(frame > 0 || !reader.errorString().isEmpty(), "a failure without an error");
            return 0;
        }
        check(frame < frames, "more frames than the reader said");
        checkFrame(image, pictureSize, format);
    }
}
