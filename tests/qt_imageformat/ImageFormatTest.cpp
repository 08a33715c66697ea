// The image-format plug-in as Qt's programs meet it: found through
// QT_PLUGIN_PATH alone, asked through QImageReader and QMovie. The same
// source is built for Qt 6 and for Qt 5. What is the plug-in's own is here;
// every file of the corpus through Qt's readers and QMovie is tests/corpus's.
// The expected pixels are the drawings' cells in the colours written out here
// by hand: set black, clear green, no value transparent.

#include "Drawing.h"
#include "PictureFiles.h"
#include "TempDirectory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QMovie>
#include <QPluginLoader>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr QRgb kSet = 0xFF000000;
constexpr QRgb kClear = 0xFF00FF00;
constexpr QRgb kNone = 0x00000000;

// A picture as it should come out, row by row: '#' set, '.' clear, ' ' no value.
struct Expected
{
    int width;
    int height;
    std::vector<std::string> rows;
};

// The drawing at (dx, dy) in a picture of width x height, with `around` elsewhere.
Expected placed(const Drawing &drawing, int width, int height, char around, int dx = 0, int dy = 0)
{
    Expected expected{width, height, {}};
    for (int y = 0; y < height; ++y) {
        std::string row(static_cast<std::size_t>(width), around);
        for (int x = 0; x < width; ++x)
            if (x >= dx && y >= dy && x - dx < drawing.width && y - dy < drawing.height)
                row[static_cast<std::size_t>(x)] = drawing.set(x - dx, y - dy) ? '#' : '.';
        expected.rows.push_back(row);
    }
    return expected;
}

Expected same(const Drawing &drawing)
{
    return placed(drawing, drawing.width, drawing.height, '.');
}

// An operator or caller-group logo: the drawing at the top left of 72 x 14
// cells, those past it without a value.
Expected logo(const Drawing &drawing)
{
    return placed(drawing, 72, 14, ' ');
}

// Empty when the image is the expected picture, pixel for pixel.
std::string wrongPixels(const QImage &image, const Expected &expected)
{
    if (image.isNull())
        return "a null image";
    if (image.width() != expected.width || image.height() != expected.height)
        return "size " + std::to_string(image.width()) + " x " + std::to_string(image.height());
    std::string wrong;
    int count = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const char cell =
                expected.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const QRgb want = cell == '#' ? kSet : cell == '.' ? kClear : kNone;
            if (image.pixel(x, y) != want && ++count <= 5)
                wrong += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return count == 0 ? "" : std::to_string(count) + " wrong pixels:" + wrong;
}

const char *const kFormats[] = {"nol", "ngg", "nlm", "nsl", "npm", "otb"};

QByteArray bytesOf(const std::string &bytes)
{
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

const Drawing kSecond = Drawing::random(12, 5, 41);
const Drawing kThird = Drawing::random(12, 5, 42);
const Drawing kRagged = Drawing::random(9, 7, 43);
const Drawing kFull = Drawing::random(72, 14, 44);
const Drawing kStart = Drawing::random(84, 48, 45);

// A device read once from start to end, like a pipe: what Qt's reader and
// the handler take from it is gone.
class OneWayDevice : public QIODevice
{
public:
    explicit OneWayDevice(const QByteArray &bytes) : bytes(bytes) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return bytes.size() - given + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, bytes.size() - given);
        std::copy_n(bytes.constData() + given, count, data);
        given += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 given = 0;
};

// Every plug-in of this kind that Qt can find, by its key for NLM.
QStringList pluginsOfOurs()
{
    QStringList ours;
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir formats(folder + QStringLiteral("/imageformats"));
        for (const QString &name : formats.entryList(QDir::Files)) {
            const QPluginLoader loader(formats.filePath(name));
            if (loader.metaData()
                    .value(QStringLiteral("MetaData"))
                    .toObject()
                    .value(QStringLiteral("Keys"))
                    .toArray()
                    .contains(QStringLiteral("nlm")))
                ours << QFileInfo(formats.filePath(name)).canonicalFilePath();
        }
    }
    return ours;
}

QImageIOPlugin *ourPlugin()
{
    const QStringList ours = pluginsOfOurs();
    if (ours.isEmpty())
        return nullptr;
    QPluginLoader loader(ours.front());
    return qobject_cast<QImageIOPlugin *>(loader.instance());
}

} // namespace

TEST(ImagePlugin, IsFoundAloneThroughThePluginPathAndListsEveryFormatAndType)
{
    // Any other copy that Qt finds (an installed one) would make the rest say
    // nothing about this one.
    const QString pluginPath = QDir(qEnvironmentVariable("QT_PLUGIN_PATH")).canonicalPath();
    ASSERT_FALSE(pluginPath.isEmpty()) << "QT_PLUGIN_PATH names the plug-ins to test";
    const QStringList ours = pluginsOfOurs();
    ASSERT_EQ(ours.size(), 1) << ours.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(ours.front().startsWith(pluginPath + QStringLiteral("/")))
        << ours.front().toStdString();

    // Qt lists formats by asking the plug-in with no device.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const QList<QByteArray> types = QImageReader::supportedMimeTypes();
    for (const char *format : kFormats)
        EXPECT_TRUE(formats.contains(format)) << format;
    for (const char *type : {"image/x-nokia-operator-logo", "image/x-nokia-group-graphic",
                             "image/x-nokia-logo-manager", "image/x-nokia-startup-logo",
                             "image/x-nokia-picture-message", "image/x-nokia-ota-bitmap"})
        EXPECT_TRUE(types.contains(type)) << type;

    QImageIOPlugin *plugin = ourPlugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->capabilities(nullptr, "otb"), QImageIOPlugin::CanRead);
    EXPECT_EQ(plugin->capabilities(nullptr, "png"), QImageIOPlugin::Capabilities());
    EXPECT_EQ(plugin->capabilities(nullptr, QByteArray()), QImageIOPlugin::Capabilities());
    QBuffer closed;
    EXPECT_EQ(plugin->capabilities(&closed, QByteArray()), QImageIOPlugin::Capabilities());
}

TEST(ImagePlugin, ClaimsOnlyASignatureByContentAndLeavesTheDeviceWhereItWas)
{
    QImageIOPlugin *plugin = ourPlugin();
    ASSERT_NE(plugin, nullptr);
    const struct
    {
        const char *name;
        std::string bytes;
        bool signed_;
    } files[] = {
        {"logo manager file", nlm(1, {kFace, kSecond}), true},
        {"operator logo container", logoContainer(true, kFace), true},
        {"start-up logo", nsl(kStart.columns(), chunk("VERS", "1.0")), true},
        {"picture message", npm("Ciao", kRagged), true},
        {"logo line", logoText(kFull), false},
        {"over-the-air bitmap", otb(kRagged, true), false},
    };
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        QByteArray bytes = bytesOf(file.bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(plugin->capabilities(&buffer, QByteArray()),
                  file.signed_ ? QImageIOPlugin::CanRead : QImageIOPlugin::Capabilities());
        EXPECT_EQ(buffer.pos(), 0);
    }

    // Qt asks the plug-ins before its own readers: other pictures still
    // reach theirs.
    QImage picture(9, 7, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char *format : {"PNG", "BMP", "PBM", "XPM"}) {
        SCOPED_TRACE(format);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, format));
        EXPECT_EQ(QImage::fromData(bytes).size(), picture.size());
    }
}

TEST(ImagePlugin, CanReadTakesNoBytesAndTheHeaderAnswersBeforeAnyCell)
{
    const QByteArray animation = bytesOf(nlm(1, {kFace, kSecond}));
    OneWayDevice device(animation);
    QImageReader reader(&device, "nlm");
    EXPECT_TRUE(reader.canRead());
    EXPECT_EQ(reader.format(), QByteArray("nlm"));
    EXPECT_EQ(device.readAll(), animation) << "canRead took bytes from the device";

    // Read through a device that gives its bytes once, after the questions.
    OneWayDevice again(animation);
    QImageReader asked(&again, "nlm");
    EXPECT_EQ(asked.size(), QSize(12, 5));
    EXPECT_EQ(asked.imageCount(), 2);
    EXPECT_EQ(wrongPixels(asked.read(), same(kFace)), "");
    EXPECT_EQ(wrongPixels(asked.read(), same(kSecond)), "");

    // The size is in the header, whatever the cells.
    QByteArray cut = animation.left(10);
    QBuffer buffer(&cut);
    buffer.open(QIODevice::ReadOnly);
    QImageReader header(&buffer, "nlm");
    EXPECT_EQ(header.size(), QSize(12, 5));
    EXPECT_TRUE(header.read().isNull());
}

TEST(ImagePlugin, PlaysALogoManagerAnimationForEver)
{
    const TempDirectory dir;
    const QString path =
        QString::fromStdString(dir.write("three.nlm", nlm(1, {kFace, kSecond, kThird})).string());
    QImageReader reader(path);
    EXPECT_EQ(reader.loopCount(), -1);
    EXPECT_EQ(reader.nextImageDelay(), 250);
    ASSERT_TRUE(reader.jumpToImage(2));
    EXPECT_EQ(reader.currentImageNumber(), 2);
    EXPECT_EQ(wrongPixels(reader.read(), same(kThird)), "");
    ASSERT_TRUE(reader.jumpToImage(0));
    ASSERT_TRUE(reader.jumpToNextImage());
    EXPECT_EQ(wrongPixels(reader.read(), same(kSecond)), "");
    EXPECT_FALSE(reader.jumpToImage(3));

    QImageReader still(QString::fromStdString(dir.write("one.nlm", nlm(1, {kFace})).string()));
    EXPECT_EQ(still.loopCount(), 0);
    EXPECT_FALSE(still.supportsAnimation());

    // QMovie's frames are pixmaps, which need the GUI: its minimal platform
    // shows nothing, and Qt 5's offscreen one leaks its screen at exit.
    qputenv("QT_QPA_PLATFORM", "minimal");
    int argc = 1;
    char name[] = "qt_imageformat_tests";
    char *argv[] = {name, nullptr};
    const QGuiApplication gui(argc, argv);
    QMovie movie(path);
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), 3);
    EXPECT_EQ(movie.loopCount(), -1);
    ASSERT_TRUE(movie.jumpToFrame(1));
    // A pixmap without transparent pixels comes back without alpha.
    EXPECT_EQ(
        wrongPixels(movie.currentImage().convertToFormat(QImage::Format_ARGB32), same(kSecond)),
        "");
    EXPECT_EQ(movie.nextFrameDelay(), 250);
}

TEST(ImagePlugin, EveryCutOfASignedPictureIsRefused)
{
    const struct
    {
        const char *format;
        std::string whole;
    } pictures[] = {{"nlm", nlm(1, {kFace, kSecond})},
                    {"npm", npm("Ciao", kRagged)},
                    {"nsl", nsl(kStart.columns())},
                    {"nol", logoContainer(true, kFull)}};
    for (const auto &picture : pictures) {
        for (std::size_t size = 0; size < picture.whole.size(); ++size) {
            SCOPED_TRACE(std::string(picture.format) + " cut to " + std::to_string(size));
            QByteArray cut = bytesOf(picture.whole.substr(0, size));
            QBuffer buffer(&cut);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, picture.format);
            const QImage image = reader.read();
            // Past its 20-byte header a container's missing cells have no
            // value, as in the viewer; every other cut is refused.
            if (picture.format == std::string("nol") && size > 20) {
                Expected expected = logo(kFull);
                for (std::size_t cell = size - 20; cell < 72 * 14; ++cell)
                    expected.rows[cell / 72][cell % 72] = ' ';
                EXPECT_EQ(wrongPixels(image, expected), "");
                continue;
            }
            EXPECT_TRUE(image.isNull());
            EXPECT_FALSE(reader.errorString().isEmpty());
        }
    }
}
