#include "DesignFont.h"

#include "SyntheticBoldLabel.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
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

struct Ink
{
    // Rows from the highest inked pixel to the lowest, and the inked pixels.
    int height = 0;
    int pixels = 0;
};

// A control's text drawn on a screen of that ratio, in device pixels.
Ink inkAt(const QString &text, const QFont &font, qreal deviceRatio)
{
    const QSize size(200, 40);
    QImage image(size * deviceRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(deviceRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    Ink ink;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.pixels;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ink.height = bottom - top + 1;
    return ink;
}

} // namespace

TEST(DesignFont, OnAHighDpiScreenTheSmallSizesAreAScalableLookAlike)
{
    struct Case
    {
        qreal points;
        bool bold;
        qreal ratio;
        int pixels;
    };
    for (const Case &c : {
             Case{8, false, 1.5, 11},
             Case{8, false, 2, 11},
             Case{9.75, true, 2, 13},
         }) {
        SCOPED_TRACE(c.points);
        SCOPED_TRACE(c.ratio);
        const QFont font = designFont(c.points, c.bold, c.ratio);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(shown.pixelSize(), c.pixels);
        EXPECT_EQ(shown.bold(), c.bold);
    }
}

TEST(DesignFont, TextOnAHighDpiScreenGrowsWithTheRatio)
{
    // A bitmap face drawn at a ratio of 2 keeps its glyphs at their one size
    // and only spreads them apart: the same height and the same ink.
    const QString text = QStringLiteral("amici.ngg");
    const Ink one = inkAt(text, designFont(kControlFontPoints, false, 1), 1);
    ASSERT_GT(one.pixels, 0);
    struct Case
    {
        qreal ratio;
        double minHeight, maxHeight;
        double minInk, maxInk;
    };
    for (const Case &c : {
             Case{1.5, 1.3, 1.7, 1.7, 2.9},
             Case{2, 1.7, 2.3, 3.0, 5.0},
         }) {
        SCOPED_TRACE(c.ratio);
        const Ink scaled = inkAt(text, designFont(kControlFontPoints, false, c.ratio), c.ratio);
        const double height = double(scaled.height) / one.height;
        const double ink = double(scaled.pixels) / one.pixels;
        EXPECT_GE(height, c.minHeight);
        EXPECT_LE(height, c.maxHeight);
        EXPECT_GE(ink, c.minInk);
        EXPECT_LE(ink, c.maxInk);

        // The disclaimer's bold reads as bold there too.
        const QString disclaimer = QStringLiteral("Quaro ringrazia");
        EXPECT_GT(inkAt(disclaimer, designFont(9.75, true, c.ratio), c.ratio).pixels,
                  inkAt(disclaimer, designFont(9.75, false, c.ratio), c.ratio).pixels * 5 / 4);
    }
}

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
