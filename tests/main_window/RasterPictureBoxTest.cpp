/*
 * Paints dots into RasterPictureBox widgets and checks the pixels that come out. One list of dots
 * goes down three paths, a batch, single plots and a MemoryPicture as reference, and the three
 * must agree. The ratio tests instead plot a checkerboard of 72 by 14 cells, render it into an
 * image of a given device pixel ratio and check the cells there. In both, bounds and pen width are
 * set before the first dot is plotted. Colours are compared through one helper that maps system
 * colours to the widget's background.
 */
#include "RasterPictureBox.h"

#include "MemoryPicture.h"
#include "ScaledCells.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using lumetta::Dot;
using lumetta::rgb;

namespace {

// Dots inside, on every edge, partly and wholly outside the raster, in plain
// and in system colours, overlapping so that the order of painting shows.
const std::vector<Dot> kDots = {
    {0, 0, rgb(255, 0, 0)},
    {1, 1, rgb(0, 255, 0)},
    {10.4f, 5.6f, rgb(0, 0, 255)},
    {-0.5f, 3, rgb(1, 2, 3)},
    {-3, -3, rgb(9, 9, 9)},
    {72, 14, rgb(200, 100, 50)},
    {71, 13, rgb(0, 0, 0)},
    {40, -1, lumetta::kSystemDesktop},
    {200, 7, rgb(5, 5, 5)},
    {36.5f, 7.5f, rgb(7, 7, 7)},
    {37, 7, lumetta::kSystemWindowBackground},
};

// A system colour is expected to show as the background, whatever its value. Plain colours get
// alpha 255 from qRgb, so they compare whole with the pixels of an opaque image.
QRgb expected(lumetta::Colour c, QRgb background)
{
    if (lumetta::isSystemColour(c))
        return background;
    return qRgb(lumetta::redOf(c), lumetta::greenOf(c), lumetta::blueOf(c));
}

// Three targets with equal bounds and pen width, so any difference comes from how the dots were
// sent. The two widgets belong to parent, which deletes them; parent is declared first because
// their initialisers need it.
struct Pictures
{
    explicit Pictures(int penWidth)
    {
        batch->setBounds(0, 0, 1095, 225);
        oneByOne->setBounds(0, 0, 1095, 225);
        reference.setBounds(0, 0, 1095, 225);
        // The casts give the braced list a single element type; without them it could not be
        // deduced from three different pointers.
        for (lumetta::PictureBox *p : {static_cast<lumetta::PictureBox *>(batch),
                                       static_cast<lumetta::PictureBox *>(oneByOne),
                                       static_cast<lumetta::PictureBox *>(&reference)})
            p->setPenWidth(penWidth);
    }

    QWidget parent;
    RasterPictureBox *batch = new RasterPictureBox(&parent);
    RasterPictureBox *oneByOne = new RasterPictureBox(&parent);
    MemoryPicture reference;
};

} // namespace

TEST(RasterPictureBox, ABatchOfDotsPaintsWhatPlottingThemOneByOnePaints)
{
    for (int penWidth : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(penWidth);
        Pictures pictures(penWidth);
        pictures.batch->plotDots(kDots);
        for (const Dot &dot : kDots) {
            pictures.oneByOne->plot(dot.x, dot.y, dot.colour);
            pictures.reference.plot(dot.x, dot.y, dot.colour);
        }

        const QImage batch = pictures.batch->raster();
        const QRgb background = pictures.batch->backgroundColour().rgb();
        // Fatal, because the loops below index both pictures with the same x and y.
        ASSERT_EQ(batch.size(), QSize(pictures.reference.width, pictures.reference.height));
        EXPECT_EQ(batch, pictures.oneByOne->raster());
        // Counted rather than expected one by one, so a wrong dot gives one failure for a pen
        // width, not one for each pixel.
        int differences = 0;
        for (int y = 0; y < batch.height(); ++y)
            for (int x = 0; x < batch.width(); ++x)
                differences +=
                    batch.pixel(x, y) != expected(pictures.reference.at(x, y), background);
        EXPECT_EQ(differences, 0);
    }
}

TEST(RasterPictureBox, ACopyOfTheRasterKeepsWhatItHeldWhenTaken)
{
    QWidget parent;
    auto *picture = new RasterPictureBox(&parent);
    picture->setBounds(0, 0, 1095, 225);
    const QImage before = picture->raster();
    const Dot dot{5, 5, rgb(255, 0, 0)};
    picture->plotDots({&dot, 1});
    // Shows that the dot did change the raster; without this the next check would also pass if
    // nothing had been painted.
    EXPECT_NE(picture->raster(), before);
    EXPECT_EQ(before.pixel(5, 5), picture->backgroundColour().rgb());
}

namespace {

// A checkerboard logo drawn at zoom z as the draw action plots it, then
// shown on a screen of that ratio, in device pixels.
struct ShownCheckerboard
{
    ShownCheckerboard(int z, qreal ratio)
    {
        // The two extra pixels leave room for the last cell: at zoom 4 it is centred on x = 287
        // and covers 285 to 288, in a width of 290.
        picture->setBounds(0, 0, (72 * z + 2) * 15, (14 * z + 2) * 15);
        picture->setPenWidth(z);
        for (int r = 1; r <= 14; ++r)
            for (int c = 1; c <= 72; ++c)
                picture->plot(float(z * c - 1), float(z * r - 1), (c + r) % 2 ? kSet : kClear);
        shown = QImage((QSizeF(picture->size()) * ratio).toSize(), QImage::Format_RGB32);
        // Must be set before render, which then scales its painting to the image; otherwise the
        // picture would be drawn at one device pixel to a logical one.
        shown.setDevicePixelRatio(ratio);
        picture->render(&shown);
    }

    static constexpr lumetta::Colour kSet = rgb(0, 0, 0);
    static constexpr lumetta::Colour kClear = rgb(0, 255, 0);
    QWidget parent;
    RasterPictureBox *picture = new RasterPictureBox(&parent);
    QImage shown;
};

} // namespace

TEST(RasterPictureBox, AtARatioOfTwoEveryCellIsAFlatSquareOfTwiceTheZoom)
{
    for (int z = 1; z <= 4; ++z) {
        SCOPED_TRACE(z);
        const ShownCheckerboard board(z, 2);
        int wrong = 0;
        for (int r = 1; r <= 14; ++r)
            for (int c = 1; c <= 72; ++c) {
                // A dot z pixels across centred on (zc - 1, zr - 1).
                const QPoint corner(2 * (z * c - 1 - z / 2), 2 * (z * r - 1 - z / 2));
                // At zoom 3 the first cell is centred on 2 and 3 / 2 is 1, so it starts at device
                // pixel 2 * (3 - 1 - 1) = 2 and covers 2 to 7, six pixels.
                const QRgb colour = expected((c + r) % 2 ? board.kSet : board.kClear, 0);
                for (int y = 0; y < 2 * z; ++y)
                    for (int x = 0; x < 2 * z; ++x)
                        wrong += board.shown.pixel(corner + QPoint(x, y)) != colour;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(RasterPictureBox, AtARatioOfOneAndAHalfEveryCellIsFlatAndWithinAPixelOfItsSize)
{
    for (int z = 1; z <= 4; ++z) {
        SCOPED_TRACE(z);
        // At zoom 1 a side is 1.5 device pixels, so 1 or 2 is accepted, and at zoom 3 it is 4 or
        // 5. Zooms 2 and 4 come out whole and must give exactly 3 and 6.
        const ShownCheckerboard board(z, 1.5);
        EXPECT_EQ(unevenCells(board.shown, 1.5, z, expected(board.kSet, 0),
                              expected(board.kClear, 0), board.picture->backgroundColour().rgb()),
                  0);
    }
}
