#include "RasterPictureBox.h"

#include "MemoryPicture.h"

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

QRgb expected(lumetta::Colour c, QRgb background)
{
    if (lumetta::isSystemColour(c))
        return background;
    return qRgb(lumetta::redOf(c), lumetta::greenOf(c), lumetta::blueOf(c));
}

struct Pictures
{
    explicit Pictures(int penWidth)
    {
        batch->setBounds(0, 0, 1095, 225);
        oneByOne->setBounds(0, 0, 1095, 225);
        reference.setBounds(0, 0, 1095, 225);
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
        ASSERT_EQ(batch.size(), QSize(pictures.reference.width, pictures.reference.height));
        EXPECT_EQ(batch, pictures.oneByOne->raster());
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
    EXPECT_NE(picture->raster(), before);
    EXPECT_EQ(before.pixel(5, 5), picture->backgroundColour().rgb());
}
