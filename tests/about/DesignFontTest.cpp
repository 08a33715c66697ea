#include "DesignFont.h"

#include "SyntheticBoldLabel.h"

#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Pixels darker than mid grey in a label drawn on white.
int inkOf(QLabel &label)
{
    label.setFixedSize(200, 40);
    label.setStyleSheet(QStringLiteral("background: white; color: black"));
    const QImage image = label.grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

} // namespace

TEST(DesignFont, SmallSizesAreTheBitmapLookAlikeAndLargeOnesAScalableBoldFace)
{
    struct Case
    {
        qreal points;
        bool bold;
        bool bitmap;
        int pixels;
    };
    for (const Case &c : {
             Case{8, false, true, 13},
             Case{9.75, true, true, 13},
             Case{18, true, false, 24},
         }) {
        SCOPED_TRACE(c.points);
        const QFontInfo shown(designFont(c.points, c.bold));
        EXPECT_EQ(shown.family() == QStringLiteral("MS Sans Serif"), c.bitmap)
            << shown.family().toStdString();
        EXPECT_EQ(shown.pixelSize(), c.pixels);
        if (!c.bitmap) {
            EXPECT_TRUE(shown.bold());
        }
    }
}

TEST(SyntheticBoldLabel, EmboldensABitmapFaceThatHasNoBold)
{
    const QString text = QStringLiteral("Quaro ringrazia");
    QLabel plain(text);
    plain.setFont(designFont(9.75));
    SyntheticBoldLabel bold(text);
    bold.setFont(designFont(9.75, true));
    ASSERT_FALSE(QFontInfo(bold.font()).bold());

    const int plainInk = inkOf(plain);
    EXPECT_GT(plainInk, 0);
    EXPECT_GT(inkOf(bold), plainInk * 3 / 2);
}
