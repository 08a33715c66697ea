#include "FullLogo.h"
#include "LogoLine.h"
#include "RasterPictureBox.h"
#include "SideBySide.h"
#include "Viewer.h"

#include <QImage>
#include <string>

using namespace lumetta;

namespace {

// The limit: the same dots written straight into the pixels, with the cell
// arithmetic in integers and nothing done per dot but the stores.
void writeDots(QImage &image, const std::string &line, int zoom, QRgb foreground, QRgb background)
{
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    const auto stride = static_cast<std::ptrdiff_t>(image.bytesPerLine() / sizeof(QRgb));
    const char *cell = line.data() + kLogoLeadLength;
    for (int r = 1; r <= kLogoRows; ++r) {
        for (int c = 1; c <= kLogoColumns; ++c, ++cell) {
            if (*cell != '1' && *cell != '0')
                continue;
            const QRgb value = *cell == '1' ? foreground : background;
            QRgb *row = pixels + (zoom * r - 1 - zoom / 2) * stride + (zoom * c - 1 - zoom / 2);
            for (int y = 0; y < zoom; ++y, row += stride)
                for (int x = 0; x < zoom; ++x)
                    row[x] = value;
        }
    }
}

QRgb toQRgb(Colour c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

void draw(benchmark::State &state)
{
    const int zoom = static_cast<int>(state.range(0));
    RasterPictureBox picture;
    Viewer viewer(picture);
    viewer.startUp();
    viewer.setZoomFactor(zoom);
    viewer.setColoreSfondo(rgb(0, 255, 0));
    viewer.setColore1piano(rgb(0, 0, 128));
    viewer.setText1(bench::fullLogoLine());

    QImage image(picture.raster().size(), picture.raster().format());
    image.fill(picture.backgroundColour());
    const QRgb foreground = toQRgb(viewer.colore1piano());
    const QRgb background = toQRgb(viewer.coloreSfondo());

    // Both sides must put the same pixels, or the ratio compares unlike work.
    viewer.draw();
    writeDots(image, viewer.text1(), zoom, foreground, background);
    if (image != picture.raster()) {
        state.SkipWithError("the draw and the direct writes give different pixels");
        return;
    }

    bench::timeSideBySide(
        state, 64, 2.0, [&] { viewer.draw(); },
        [&] {
            writeDots(image, viewer.text1(), zoom, foreground, background);
            benchmark::ClobberMemory();
        });
}

} // namespace

BENCHMARK(draw)->ArgName("zoom")->Arg(1)->Arg(4);
