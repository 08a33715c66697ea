#include "Pictures.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Colours of the opaque pixels; transparent ones are the icon's mask.
int opaqueColours(const QImage &image)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255)
                colours.insert(argb.pixel(x, y));
    return int(colours.size());
}

} // namespace

TEST(Pictures, EveryIconIsEmbeddedAtItsSizesInItsColours)
{
    struct Case
    {
        const char *what;
        QIcon icon;
        QList<int> sizes;
        int maxColours48;
    };
    for (const Case &c : {
             Case{"eye", eyeIcon(), {16, 32}, 0},
             Case{"mouse", mouseIcon(), {16, 32}, 0},
             Case{"maker's logo", makerLogoIcon(), {16, 32, 48}, 256},
         }) {
        SCOPED_TRACE(c.what);
        QList<int> sizes;
        for (const QSize &s : c.icon.availableSizes()) {
            EXPECT_EQ(s.width(), s.height());
            sizes << s.width();
        }
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, c.sizes);
        for (int size : c.sizes) {
            const QImage image = c.icon.pixmap(QSize(size, size)).toImage();
            ASSERT_EQ(image.size(), QSize(size, size)) << size;
            EXPECT_GT(opaqueColours(image), 1) << size;
            EXPECT_LE(opaqueColours(image), size == 48 ? c.maxColours48 : 16) << size;
        }
    }
}

TEST(Pictures, TheAboutPicturesHaveTheirSizes)
{
    EXPECT_EQ(aboutBackground().size(), QSize(400, 300));
    EXPECT_EQ(buttonPicture().size(), QSize(86, 26));
}

TEST(Pictures, TheMakersLogoFitsTheScreensRatioWithoutBeingStretched)
{
    struct Case
    {
        qreal ratio;
        // The image of the icon it is made of, and the side of the block of
        // screen pixels each of that image's pixels becomes.
        int source;
        int block;
    };
    // At 1.5 its own 48 x 48 image fills the 32 pixels exactly; at 2 the
    // 32 x 32 one is doubled rather than the 48 x 48 one stretched.
    for (const Case &c : {Case{1, 32, 1}, Case{1.5, 48, 1}, Case{2, 32, 2}, Case{3, 32, 3}}) {
        SCOPED_TRACE(c.ratio);
        const QPixmap picture = makerLogoPicture(c.ratio);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
        const QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage source = makerLogoIcon()
                                  .pixmap(QSize(c.source, c.source), 1.0)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(source.size(), QSize(c.source, c.source));
        ASSERT_EQ(shown.size(), QSize(c.source, c.source) * c.block);
        int differences = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differences += shown.pixel(x, y) != source.pixel(x / c.block, y / c.block);
        EXPECT_EQ(differences, 0);
        EXPECT_EQ(makerLogoPicture(c.ratio).cacheKey(), picture.cacheKey()) << "made once";
    }
}
