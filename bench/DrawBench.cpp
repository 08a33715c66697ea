#include "FullLogo.h"
#include "LogoLine.h"
#include "PaintCounter.h"
#include "PlainImageWidget.h"
#include "RasterPictureBox.h"
#include "RunSettings.h"
#include "SideBySide.h"
#include "SpinUntil.h"
#include "Viewer.h"
#include "XProbe.h"
#include "XRoundTrip.h"

#include <QImage>
#include <QWindow>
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

// Lets the event loop run the paint the widget has asked for since it had
// been painted `before` times, then waits until the X server has its
// pixels. False when no paint comes.
bool paintedOnServer(const PaintCounter &paints, int before)
{
    if (!bench::spinUntil([&] { return paints.count() != before; }, std::chrono::seconds(5)))
        return false;
    bench::roundTripToXServer();
    return true;
}

// What the X server shows in the widget's window, beside the image.
bool shownOnServer(bench::XProbe &probe, const QWidget &widget, const QImage &image)
{
    const std::vector<std::uint32_t> shown = probe.pixels(
        {static_cast<std::uint32_t>(widget.winId()), 0, 0, image.width(), image.height()});
    if (shown.size() != static_cast<std::size_t>(image.width()) * image.height())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (shown[static_cast<std::size_t>(y * image.width() + x)] !=
                (image.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// The draw action until its pixels are on the X server: Viewer::draw, the
// paint of the shown Picture1 and the flush, beside a plain widget showing
// the same dots written straight into its image.
void draw(benchmark::State &state)
{
    if (bench::xDisplay().empty()) {
        state.SkipWithError(bench::xDisplayError().c_str());
        return;
    }
    bench::XProbe probe(bench::xDisplay());
    if (!probe.error().empty()) {
        state.SkipWithError(probe.error().c_str());
        return;
    }
    const int zoom = static_cast<int>(state.range(0));
    RasterPictureBox picture;
    Viewer viewer(picture);
    viewer.startUp();
    viewer.setZoomFactor(zoom);
    viewer.setColoreSfondo(rgb(0, 255, 0));
    viewer.setColore1piano(rgb(0, 0, 128));
    viewer.setText1(bench::fullLogoLine());

    PlainImageWidget plain(picture.size());
    QImage &image = plain.image();
    image.fill(picture.backgroundColour());
    const QRgb foreground = toQRgb(viewer.colore1piano());
    const QRgb background = toQRgb(viewer.coloreSfondo());

    const PaintCounter picturePaints(&picture);
    const PaintCounter plainPaints(&plain);
    picture.show();
    plain.move(0, picture.height() + 50);
    plain.show();
    if (!bench::spinUntil(
            [&] {
                return picture.windowHandle()->isExposed() && plain.windowHandle()->isExposed();
            },
            std::chrono::seconds(10))) {
        state.SkipWithError("the windows are not shown on the X server");
        return;
    }

    // Both sides must put the same pixels on the server, or the ratio
    // compares unlike work.
    const int picturePainted = picturePaints.count();
    const int plainPainted = plainPaints.count();
    viewer.draw();
    writeDots(image, viewer.text1(), zoom, foreground, background);
    plain.update();
    if (image != picture.raster() || !paintedOnServer(picturePaints, picturePainted) ||
        !paintedOnServer(plainPaints, plainPainted) ||
        !shownOnServer(probe, picture, picture.raster()) || !shownOnServer(probe, plain, image)) {
        state.SkipWithError("the draw and the direct writes do not show the same pixels");
        return;
    }

    bool painted = true;
    bench::timeSideBySide(
        state, 16, 1.1,
        [&] {
            const int before = picturePaints.count();
            viewer.draw();
            painted = paintedOnServer(picturePaints, before) && painted;
        },
        [&] {
            const int before = plainPaints.count();
            writeDots(image, viewer.text1(), zoom, foreground, background);
            plain.update();
            painted = paintedOnServer(plainPaints, before) && painted;
        });
    if (!painted)
        state.SkipWithError("a draw was never painted");
}

} // namespace

BENCHMARK(draw)->ArgName("zoom")->Arg(1)->Arg(3)->Arg(4);
