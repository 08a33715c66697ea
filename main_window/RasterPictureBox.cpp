#include "RasterPictureBox.h"

#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using lumetta::Colour;

namespace {

QRgb plainRgb(Colour colour)
{
    return qRgb(lumetta::redOf(colour), lumetta::greenOf(colour), lumetta::blueOf(colour));
}

// The raster's pixels as plain values, which stay in registers across the
// stores of a batch of dots, where members would be read again after each.
struct Pixels
{
    QRgb *data;
    int width;
    int height;
};

Pixels pixelsOf(QImage &image)
{
    // A row of 32-bit pixels is exactly as long as the image is wide.
    return {reinterpret_cast<QRgb *>(image.bits()), image.width(), image.height()};
}

// The part of a dot that lies inside the raster.
void fillClipped(Pixels pixels, lumetta::DotSpan dot, QRgb value)
{
    const int left = std::max(dot.left, 0);
    const int top = std::max(dot.top, 0);
    const int right = std::min(dot.left + dot.size, pixels.width);
    const int bottom = std::min(dot.top + dot.size, pixels.height);
    QRgb *line = pixels.data + static_cast<std::ptrdiff_t>(top) * pixels.width;
    for (int row = top; row < bottom; ++row, line += pixels.width)
        for (int x = left; x < right; ++x)
            line[x] = value;
}

// Dots of a size known when compiling: a dot of the zoom's sizes is a few
// stores, and a loop over a size known only at run time costs more than they.
template <int Size> void fillDots(Pixels pixels, std::span<const lumetta::Dot> dots, QRgb system)
{
    for (const lumetta::Dot &dot : dots) {
        const lumetta::DotSpan span = lumetta::dotSpan(dot.x, dot.y, Size);
        const QRgb value = lumetta::isSystemColour(dot.colour) ? system : plainRgb(dot.colour);
        if (span.left < 0 || span.top < 0 || span.left + Size > pixels.width ||
            span.top + Size > pixels.height) {
            fillClipped(pixels, span, value);
            continue;
        }
        QRgb *line = pixels.data + static_cast<std::ptrdiff_t>(span.top) * pixels.width + span.left;
        for (int row = 0; row < Size; ++row, line += pixels.width)
            for (int x = 0; x < Size; ++x)
                line[x] = value;
    }
}

} // namespace

RasterPictureBox::RasterPictureBox(QWidget *parent) : QWidget(parent)
{
    // The raster covers every pixel, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image = QImage(1, 1, QImage::Format_RGB32);
    image.fill(backgroundColour());
}

QColor RasterPictureBox::backgroundColour() const
{
    return palette().color(QPalette::Base);
}

QRgb RasterPictureBox::toRgb(Colour colour) const
{
    if (lumetta::isSystemColour(colour))
        return backgroundColour().rgb();
    return plainRgb(colour);
}

void RasterPictureBox::setPenWidth(int pixels)
{
    penWidth = std::max(1, pixels);
}

void RasterPictureBox::plot(float x, float y, Colour colour)
{
    fillClipped(pixelsOf(image), lumetta::dotSpan(x, y, penWidth), toRgb(colour));
    scheduleRepaint();
}

void RasterPictureBox::plotDots(std::span<const lumetta::Dot> dots)
{
    if (dots.empty())
        return;
    // One detach for the batch, not one per row of every dot.
    const Pixels pixels = pixelsOf(image);
    // Every system colour shows as the background, as in plot().
    const QRgb system = backgroundColour().rgb();
    switch (penWidth) {
    case 1:
        fillDots<1>(pixels, dots, system);
        break;
    case 2:
        fillDots<2>(pixels, dots, system);
        break;
    case 3:
        fillDots<3>(pixels, dots, system);
        break;
    case 4:
        fillDots<4>(pixels, dots, system);
        break;
    default:
        for (const lumetta::Dot &dot : dots)
            fillClipped(pixels, lumetta::dotSpan(dot.x, dot.y, penWidth), toRgb(dot.colour));
    }
    scheduleRepaint();
}

void RasterPictureBox::clear()
{
    image.fill(backgroundColour());
    scheduleRepaint();
}

void RasterPictureBox::setBounds(float left, float top, float width, float height)
{
    setGeometry(lumetta::toPixels(left), lumetta::toPixels(top), lumetta::toPixels(width),
                lumetta::toPixels(height));
    // A hidden widget gets its resize event only when shown, but the start-up
    // draw comes before that.
    resizeRaster(size());
}

void RasterPictureBox::scheduleRepaint()
{
    // One update per batch of plots: a draw plots up to 1008 dots.
    if (repaintScheduled)
        return;
    repaintScheduled = true;
    update();
}

void RasterPictureBox::paintEvent(QPaintEvent *event)
{
    repaintScheduled = false;
    QPainter painter(this);
    // On a high-DPI screen every cell stays flat: each raster pixel becomes
    // a block of screen pixels, never a blend of its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(event->rect(), image, event->rect());
}

void RasterPictureBox::resizeEvent(QResizeEvent *)
{
    resizeRaster(size());
}

void RasterPictureBox::resizeRaster(QSize newSize)
{
    newSize = newSize.expandedTo(QSize(1, 1));
    if (image.size() == newSize)
        return;
    // The raster keeps what it holds where it still fits.
    QImage resized(newSize, QImage::Format_RGB32);
    resized.fill(backgroundColour());
    QPainter painter(&resized);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(resized);
}

void RasterPictureBox::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
}

void RasterPictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}
