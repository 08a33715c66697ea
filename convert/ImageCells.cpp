#include "ImageCells.h"

#include "ColourCell.h"

#include <cstring>
#include <vector>

namespace lumetta {

void imageCells(const QImage &image, const Thresholding &thresholding, std::span<CellValue> cells)
{
    const int width = image.width();
    // The errors still to add to this row and the next, in sixteenths.
    std::vector<int> here(static_cast<std::size_t>(width) + 2, 0);
    std::vector<int> below(static_cast<std::size_t>(width) + 2, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        CellValue *out =
            cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            if (!opaqueEnough(qAlpha(row[x]))) {
                out[x] = CellValue::Clear;
                continue;
            }
            const auto at = static_cast<std::size_t>(x) + 1;
            const int value = luminanceOf(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) * 16 +
                              (thresholding.dither ? here[at] : 0);
            const bool set = value < thresholding.threshold * 16;
            out[x] = set ? CellValue::Set : CellValue::Clear;
            if (!thresholding.dither)
                continue;
            const int error = value - (set ? 0 : 255 * 16);
            here[at + 1] += error * 7 / 16;
            below[at - 1] += error * 3 / 16;
            below[at] += error * 5 / 16;
            below[at + 1] += error / 16;
        }
        here.swap(below);
        std::fill(below.begin(), below.end(), 0);
    }
}

QImage cellsImage(std::span<const CellValue> cells, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const CellValue *in =
            cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            row[x] = in[x] == CellValue::Set     ? qRgba(0, 0, 0, 255)
                     : in[x] == CellValue::Clear ? qRgba(255, 255, 255, 255)
                                                 : qRgba(0, 0, 0, 0);
    }
    return image;
}

QImage fittedImage(const QImage &image, PictureSize size)
{
    const QImage scaled =
        image.scaled(size.width, size.height, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    QImage placed(size.width, size.height, QImage::Format_ARGB32);
    placed.fill(Qt::transparent);
    const int left = (size.width - scaled.width()) / 2;
    const int top = (size.height - scaled.height()) / 2;
    for (int y = 0; y < scaled.height(); ++y)
        std::memcpy(placed.scanLine(top + y) + static_cast<std::ptrdiff_t>(left) * 4,
                    scaled.constScanLine(y), static_cast<std::size_t>(scaled.width()) * 4);
    return placed;
}

} // namespace lumetta
