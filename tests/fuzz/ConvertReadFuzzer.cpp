// Raw bytes as lumetta-convert's INPUT: the first byte picks the name (the
// phones' suffixes as the picture file's fuzzer picks them, a PNG's, a GIF's
// or none), the rest is the file, read as the command reads it. A picture
// read must be whole: each frame of its size, every cell in place; and its
// cells, written as an NLM and an OTB where they fit, must read back the
// same. A refusal must name the file.

#include "FuzzCheck.h"
#include "ImageCells.h"
#include "PictureBytes.h"
#include "PictureWriter.h"
#include "SourcePicture.h"

#include <QImageReader>
#include <cstdint>
#include <iterator>
#include <string>
#include <variant>

namespace {

constexpr const char *kNames[] = {"x.nol", "x.ngg", "x.nlm", "x.nsl", "x.npm",
                                  "x.otb", "x.dat", "x.png", "x.gif"};
// Enough to see an animation go on, few enough for its frames' memory.
constexpr std::size_t kFrames = 4;

void checkReadsBack(const lumetta::Picture &picture, lumetta::PictureFormat format)
{
    const auto written = lumetta::writePicture(picture, format);
    if (!std::holds_alternative<std::string>(written))
        return;
    const auto read = lumetta::wholePictureOfBytes(std::get<std::string>(written), true, format);
    check(std::holds_alternative<lumetta::Picture>(read), "a picture written is not read back");
    const lumetta::Picture &back = std::get<lumetta::Picture>(read);
    check(back.width == picture.width && back.height == picture.height &&
              back.frameCount == picture.frameCount,
          "a picture written reads back at another size");
    for (std::size_t i = 0; i < picture.cells.size(); ++i)
        check(back.cells[i] == (picture.cells[i] == lumetta::CellValue::Set
                                    ? lumetta::CellValue::Set
                                    : lumetta::CellValue::Clear),
              "a cell written reads back another");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A picture of a few bytes may declare a huge one.
    QImageReader::setAllocationLimit(32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string name = kNames[data[0] % std::size(kNames)];
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    auto read = lumetta::sourceOfBytes(bytes, name, kFrames);
    if (const lumetta::SourceFailure *failure = std::get_if<lumetta::SourceFailure>(&read)) {
        check(failure->failure.path == name, "a refusal that names another file");
        return 0;
    }
    lumetta::SourcePicture &source = std::get<lumetta::SourcePicture>(read);
    lumetta::Picture &picture = source.picture;
    check(picture.width > 0 && picture.height > 0 && picture.frameCount > 0,
          "a picture without a cell");
    if (source.readByQt()) {
        check(source.images.size() == picture.frameCount && picture.frameCount <= kFrames,
              "another count of frames than the picture says");
        picture.cells.resize(picture.cellsPerFrame() * picture.frameCount);
        for (std::size_t f = 0; f < source.images.size(); ++f) {
            const QImage &image = source.images[f];
            check(image.width() == picture.width && image.height() == picture.height &&
                      image.format() == QImage::Format_ARGB32,
                  "a frame of another size or pixel format than the picture's");
            lumetta::imageCells(image, {},
                                std::span(picture.cells)
                                    .subspan(f * picture.cellsPerFrame(), picture.cellsPerFrame()));
        }
    }
    check(picture.cells.size() == picture.cellsPerFrame() * picture.frameCount, "cells missing");
    checkReadsBack(picture, lumetta::PictureFormat::Nlm);
    if (picture.frameCount == 1)
        checkReadsBack(picture, lumetta::PictureFormat::Otb);
    return 0;
}
