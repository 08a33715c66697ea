#pragma once

#include "DeviceBytes.h"
#include "Picture.h"
#include "PictureHeader.h"
#include "PictureParse.h"

#include <QImageIOHandler>
#include <optional>
#include <vector>

// Reads a picture of any format the core knows from the handler's device,
// one frame at a time: one pixel a cell, coloured as cellColour says (cells
// without a value are transparent), indexed: a byte a pixel. Why a file is
// refused goes to the log, category lumetta.imageformat.
class LogoImageHandler : public QImageIOHandler
{
public:
    // named: the format Qt was given, by the file's suffix or its caller.
    explicit LogoImageHandler(std::optional<lumetta::PictureFormat> named) : named(named) {}

    // The format the device's content tells, without taking its bytes, for a
    // device Qt names no format for: a signature, or an over-the-air bitmap
    // by its structure. Text-layout logos are claimed only by name.
    static std::optional<lumetta::PictureFormat> formatByContent(QIODevice *device);

    bool canRead() const override;
    bool read(QImage *image) override;
    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;
    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int imageCount() const override;
    int loopCount() const override;
    int nextImageDelay() const override;
    // The frame that read() gives next.
    int currentImageNumber() const override;
    QRect currentImageRect() const override;

private:
    // Peeked from the device at the first question, leaving it as it was;
    // null for a file that is no picture or whose header is bad, or before
    // Qt gives a readable device.
    const lumetta::PictureHeader *header() const;
    // Qt gives a handler no way to say why: the reason goes to the log, once.
    bool refuse(lumetta::PictureFailure failure) const;

    const std::optional<lumetta::PictureFormat> named;
    // The header, or why there is none.
    mutable std::optional<lumetta::PictureParse<lumetta::PictureHeader>> parsed;
    mutable bool refused = false;
    // Read at the first frame: every frame's bytes.
    std::optional<DeviceBytes> input;
    std::vector<lumetta::CellValue> cells;
    std::size_t frame = 0;
};
