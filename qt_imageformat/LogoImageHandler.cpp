#include "LogoImageHandler.h"

#include "CellColour.h"
#include "Failure.h"
#include "FailureMessage.h"
#include "PictureBytes.h"
#include "PictureFormats.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QLoggingCategory>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <string>

using lumetta::CellValue;
using lumetta::FailureKind;
using lumetta::PictureFailure;
using lumetta::PictureFormat;
using lumetta::PictureHeader;
using lumetta::PictureParse;

namespace {

Q_LOGGING_CATEGORY(lcImageFormat, "lumetta.imageformat")

bool readable(QIODevice *device)
{
    return device && device->isOpen() && device->isReadable();
}

// A signature wins; without one, the format the caller named; with no name
// at all, an over-the-air bitmap by its structure.
PictureParse<PictureFormat> formatOf(std::string_view bytes, bool whole,
                                     std::optional<PictureFormat> named)
{
    if (!named)
        return lumetta::recogniseUnnamedPicture(bytes, whole);
    return lumetta::formatOfBytes(bytes, whole, named);
}

PictureParse<PictureHeader> headerOf(DeviceBytes &input, std::optional<PictureFormat> named)
{
    const PictureParse<PictureFormat> format = input.settle<PictureFormat>(
        [named](std::string_view bytes, bool whole) { return formatOf(bytes, whole, named); });
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&format))
        return *failure;
    return input.settle<PictureHeader>([&format](std::string_view bytes, bool whole) {
        return lumetta::readPictureHeader(bytes, whole, std::get<PictureFormat>(format));
    });
}

// A cell's value is its pixel's index into these.
const QVector<QRgb> &cellColours()
{
    static const QVector<QRgb> colours = [] {
        QVector<QRgb> table;
        for (const CellValue value : {CellValue::None, CellValue::Clear, CellValue::Set}) {
            const lumetta::Rgba colour = lumetta::cellColour(value);
            table.append(qRgba(colour[0], colour[1], colour[2], colour[3]));
        }
        return table;
    }();
    return colours;
}

} // namespace

std::optional<PictureFormat> LogoImageHandler::formatByContent(QIODevice *device)
{
    if (!readable(device))
        return std::nullopt;
    DeviceBytes peeked(device, DeviceBytes::Take::Peek);
    const PictureParse<PictureFormat> format =
        peeked.settle<PictureFormat>(lumetta::recogniseUnnamedPicture);
    if (const PictureFormat *told = std::get_if<PictureFormat>(&format))
        return *told;
    return std::nullopt;
}

bool LogoImageHandler::canRead() const
{
    if (!header() || frame >= header()->frameCount)
        return false;
    const std::string_view key = lumetta::formatRow(header()->format).key;
    setFormat(QByteArray(key.data(), static_cast<qsizetype>(key.size())));
    return true;
}

const PictureHeader *LogoImageHandler::header() const
{
    if (!parsed && readable(device())) {
        DeviceBytes peeked(device(), DeviceBytes::Take::Peek);
        parsed = headerOf(peeked, named);
        // Told at once: Qt asks canRead() of a file named as ours and never
        // reads it where that is false. Content in no format of ours is told
        // only by read(), as Qt then tries its other readers, which may well
        // read it.
        if (const PictureFailure *failure = std::get_if<PictureFailure>(&*parsed);
            failure && failure->kind != FailureKind::Unrecognised)
            refuse(*failure);
    }
    return parsed ? std::get_if<PictureHeader>(&*parsed) : nullptr;
}

bool LogoImageHandler::refuse(PictureFailure failure) const
{
    if (!refused)
        qCWarning(lcImageFormat).noquote()
            << QString::fromStdString(lumetta::failureReason(lumetta::pictureFailure(failure, {})));
    refused = true;
    return false;
}

bool LogoImageHandler::read(QImage *image)
{
    const PictureHeader *picture = header();
    if (!picture) {
        if (const PictureFailure *failure =
                parsed ? std::get_if<PictureFailure>(&*parsed) : nullptr)
            return refuse(*failure);
        return false;
    }
    if (frame >= picture->frameCount)
        return false;
    // Every frame's bytes before the first is decoded: a picture the input
    // cuts short is refused whole, as the viewer refuses it.
    if (!input) {
        input.emplace(device(), DeviceBytes::Take::Read);
        input->fill(picture->length);
    }
    // The cells take room only once the bytes are known to hold them: a few
    // bytes may declare a picture of 65535 x 65535.
    const PictureParse<PictureHeader> checked =
        lumetta::readPictureHeader(input->bytes(), input->ended(), picture->format);
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&checked))
        return refuse(*failure);
    // One memset, where resize() would take the cells one at a time.
    cells.assign(picture->cellsPerFrame(), lumetta::CellValue::None);
    const PictureParse<lumetta::CellsWritten> decoded =
        input->settle<lumetta::CellsWritten>([&](std::string_view bytes, bool whole) {
            return lumetta::decodePictureFrame(bytes, whole, *picture, frame, cells);
        });
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&decoded))
        return refuse(*failure);
    // A logo without one cell "0" or "1" (any text file named .nol) would be
    // no picture at all.
    if (!lumetta::anyCellHasValue(cells))
        return refuse(PictureFailure{FailureKind::NoCellValue});

    QImage drawn(picture->width, picture->height, QImage::Format_Indexed8);
    if (drawn.isNull())
        return false;
    drawn.setColorTable(cellColours());
    const auto width = static_cast<std::ptrdiff_t>(picture->width);
    const CellValue *row = cells.data();
    for (int y = 0; y < picture->height; ++y, row += width)
        std::transform(row, row + width, drawn.scanLine(y),
                       [](CellValue cell) { return static_cast<uchar>(cell); });
    if (const std::string_view kind = lumetta::kindWords(picture->kind).text; !kind.empty())
        drawn.setText(QStringLiteral("Kind"),
                      QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())));
    if (!picture->networkCode.empty())
        drawn.setText(QStringLiteral("NetworkCode"), QString::fromStdString(picture->networkCode));
    // Smart messaging's text is ISO 8859-1: every byte is one character.
    if (!picture->text.empty())
        drawn.setText(QStringLiteral("Text"),
                      QString::fromLatin1(picture->text.data(),
                                          static_cast<qsizetype>(picture->text.size())));
    *image = std::move(drawn);
    ++frame;
    return true;
}

QVariant LogoImageHandler::option(ImageOption option) const
{
    const PictureHeader *picture = header();
    if (!picture)
        return {};
    switch (option) {
    case Size:
        return QSize(picture->width, picture->height);
    case ImageFormat:
        return QImage::Format_Indexed8;
    case Animation:
        return picture->frameCount > 1;
    default:
        break;
    }
    return {};
}

bool LogoImageHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == Animation;
}

bool LogoImageHandler::jumpToNextImage()
{
    return jumpToImage(static_cast<int>(frame) + 1);
}

bool LogoImageHandler::jumpToImage(int imageNumber)
{
    if (imageNumber < 0 || imageNumber >= imageCount())
        return false;
    frame = static_cast<std::size_t>(imageNumber);
    return true;
}

int LogoImageHandler::imageCount() const
{
    return header() ? static_cast<int>(header()->frameCount) : 0;
}

int LogoImageHandler::loopCount() const
{
    // Phones play an animated logo for as long as it is shown.
    return imageCount() > 1 ? -1 : 0;
}

int LogoImageHandler::nextImageDelay() const
{
    return imageCount() > 1 ? lumetta::formatRow(header()->format).frameDelayMs : 0;
}

int LogoImageHandler::currentImageNumber() const
{
    return static_cast<int>(frame);
}

QRect LogoImageHandler::currentImageRect() const
{
    const PictureHeader *picture = header();
    return picture ? QRect(0, 0, picture->width, picture->height) : QRect();
}
