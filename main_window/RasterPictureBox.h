#pragma once

#include "PictureBox.h"

#include <QImage>
#include <QWidget>

// Picture1: a picture box with a persistent raster. What is plotted stays in
// the image until cleared or painted over; a repaint only shows the image.
class RasterPictureBox : public QWidget, public lumetta::PictureBox
{
    Q_OBJECT

public:
    explicit RasterPictureBox(QWidget *parent = nullptr);

    void setPenWidth(int pixels) override;
    void plot(float x, float y, lumetta::Colour colour) override;
    void plotDots(std::span<const lumetta::Dot> dots) override;
    void clear() override;
    void setBounds(float left, float top, float width, float height) override;

    const QImage &raster() const { return image; }
    QColor backgroundColour() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRgb toRgb(lumetta::Colour colour) const;
    void scheduleRepaint();
    void resizeRaster(QSize newSize);

    QImage image;
    int penWidth = 1;
    bool pressed = false;
    bool repaintScheduled = false;
};
