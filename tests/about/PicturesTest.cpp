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
        int size;
    };
    // At 1.5 its own 48 x 48 image fills the 32 pixels exactly; at 2 the
    // 32 x 32 one is doubled rather than the 48 x 48 one stretched.
    for (const Case &c : {Case{1, 32}, Case{1.5, 48}, Case{2, 32}, Case{3, 32}}) {
        SCOPED_TRACE(c.ratio);
        const QPixmap picture = makerLogoPicture(c.ratio);
        EXPECT_EQ(picture.size(), QSize(c.size, c.size));
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_EQ(picture.toImage(), makerLogoIcon().pixmap(QSize(c.size, c.size), 1.0).toImage());
        EXPECT_EQ(makerLogoPicture(c.ratio).cacheKey(), picture.cacheKey()) << "made once";
    }
}
