#include "RasterPictureBox.h"

#include "Layout.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using lumetta::Colour;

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
    return qRgb(lumetta::redOf(colour), lumetta::greenOf(colour), lumetta::blueOf(colour));
}

void RasterPictureBox::setPenWidth(int pixels)
{
    penWidth = std::max(1, pixels);
}

void RasterPictureBox::plot(float x, float y, Colour colour)
{
    const lumetta::DotSpan dot = lumetta::dotSpan(x, y, penWidth);
    const int left = std::max(dot.left, 0);
    const int top = std::max(dot.top, 0);
    const int right = std::min(dot.left + dot.size, image.width());
    const int bottom = std::min(dot.top + dot.size, image.height());
    if (left >= right || top >= bottom)
        return;
    const QRgb value = toRgb(colour);
    for (int row = top; row < bottom; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        std::fill(line + left, line + right, value);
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
