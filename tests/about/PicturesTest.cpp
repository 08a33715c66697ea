#include "Pictures.h"

#include "TempDirectory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <cstdlib>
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

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage picture(const QString &name)
{
    return argb(QImage(QStringLiteral(LUMETTA_PICTURES_DIR "/") + name));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program to its end; false when it could not start or failed.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

// Each icon holds the committed picture of each size, pixel for pixel.
TEST(Pictures, EveryIconIsEmbeddedAtItsSizesInItsColours)
{
    struct Case
    {
        const char *what;
        QIcon icon;
        QList<int> sizes;
        int minColours;
        int maxColours48;
        const char *file;
    };
    for (const Case &c : {
             Case{"eye", eyeIcon(), {16, 32}, 2, 0, "eye-%1.xpm"},
             Case{"mouse", mouseIcon(), {16, 32}, 2, 0, "mouse-%1.xpm"},
             Case{"closed folder", closedFolderIcon(), {16, 32}, 2, 0, "folder-closed-%1.xpm"},
             Case{"open folder", openFolderIcon(), {16, 32}, 2, 0, "folder-open-%1.xpm"},
             Case{"more menus", moreMenusIcon(), {16, 32}, 1, 0, "more-menus-%1.xpm"},
             Case{"maker's logo", makerLogoIcon(), {16, 32, 48}, 2, 256, "maker-logo-%1.xpm"},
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
            EXPECT_GE(opaqueColours(image), c.minColours) << size;
            EXPECT_LE(opaqueColours(image), size == 48 ? c.maxColours48 : 16) << size;
            EXPECT_EQ(argb(image), picture(QString::fromLatin1(c.file).arg(size))) << size;
        }
    }
}

// Asked again, each gives the icon it made first (the same cache key): one
// made anew would be one more entry in Qt's pixmap cache for every window.
TEST(Pictures, EveryIconIsMadeOnce)
{
    struct Case
    {
        const char *what;
        QIcon (*icon)();
    };
    for (const Case &c :
         {Case{"eye", eyeIcon}, Case{"mouse", mouseIcon}, Case{"closed folder", closedFolderIcon},
          Case{"open folder", openFolderIcon}, Case{"more menus", moreMenusIcon},
          Case{"maker's logo", makerLogoIcon}}) {
        const qint64 first = c.icon().cacheKey();
        EXPECT_EQ(c.icon().cacheKey(), first) << c.what;
    }
}

TEST(Pictures, TheAboutPicturesHaveTheirSizes)
{
    EXPECT_EQ(aboutBackground().size(), QSize(400, 300));
    EXPECT_EQ(buttonPicture().size(), QSize(86, 26));
}

// What is committed in resources/pictures is what the generator draws now,
// byte for byte, and nothing else is there.
TEST(Pictures, TheGeneratorRedrawsEveryCommittedPictureExactly)
{
    TempDirectory out;
    ASSERT_TRUE(run(QStringLiteral(LUMETTA_MAKE_PICTURES), {QString::fromStdString(out.native())}));
    const QDir committed(QStringLiteral(LUMETTA_PICTURES_DIR));
    const QDir drawn(QString::fromStdString(out.native()));
    const QStringList names = committed.entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(drawn.entryList(QDir::Files, QDir::Name).join(' ').toStdString(),
              names.join(' ').toStdString());
    for (const QString &name : names) {
        const QByteArray expected = bytesOf(committed.filePath(name));
        EXPECT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_TRUE(bytesOf(drawn.filePath(name)) == expected) << name.toStdString();
    }
}

// The eye of the desktop's icon theme is Form1's eye: the same pixels at 16
// and 32, every size square, and the scalable picture drawn by an SVG
// renderer looks like the 256-pixel one.
TEST(Pictures, TheDesktopEyeIsTheWindowsEyeAtEverySize)
{
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(picture(QStringLiteral("eye-%1.png").arg(size)),
                  argb(eyeIcon().pixmap(QSize(size, size)).toImage()));
    }
    for (int size : {48, 64, 128, 256})
        EXPECT_EQ(picture(QStringLiteral("eye-%1.png").arg(size)).size(), QSize(size, size));

    TempDirectory out;
    const QString rendered = QString::fromStdString((out.path() / "eye.png").string());
    ASSERT_TRUE(run(QStringLiteral("rsvg-convert"),
                    {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"),
                     QStringLiteral("256"), QStringLiteral("-o"), rendered,
                     QStringLiteral(LUMETTA_PICTURES_DIR "/eye.svg")}))
        << "rsvg-convert (librsvg2-bin) is needed";
    const QImage svg = argb(QImage(rendered));
    const QImage png = picture(QStringLiteral("eye-256.png"));
    ASSERT_EQ(svg.size(), png.size());
    // Only the smoothing of edges may differ, in a thin line along them.
    int differing = 0, inked = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
            inked += qAlpha(b) > 0;
            const int most =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            differing += most > 64;
        }
    EXPECT_GT(inked, 256 * 256 / 4);
    EXPECT_LT(differing, inked / 100);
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
