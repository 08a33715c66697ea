// The image-format plug-in as Qt's programs meet it: found through
// QT_PLUGIN_PATH alone, asked through QImageReader and QMovie. The same
// source is built for Qt 6 and for Qt 5. The expected pixels are the
// drawings' cells in the colours written out here by hand: set black, clear
// green, no value transparent.

#include "Drawing.h"
#include "PictureFiles.h"
#include "TempDirectory.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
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
#include <limits>
#include <random>
#include <string>
#include <utility>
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

std::string text(const QImage &image, const char *key)
{
    return image.text(QString::fromLatin1(key)).toStdString();
}

const char *const kFormats[] = {"nol", "ngg", "nlm", "nsl", "npm", "otb"};

bool isOurs(const QByteArray &format)
{
    return std::find(std::begin(kFormats), std::end(kFormats), format) != std::end(kFormats);
}

QByteArray bytesOf(const std::string &bytes)
{
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

const Drawing kSecond = Drawing::random(12, 5, 41);
const Drawing kThird = Drawing::random(12, 5, 42);
const Drawing kRagged = Drawing::random(9, 7, 43);
const Drawing kFull = Drawing::random(72, 14, 44);
const Drawing kStart = Drawing::random(84, 48, 45);

struct Case
{
    const char *name;
    // The key Qt knows the format by, and the suffix of the file.
    const char *format;
    std::string bytes;
    // Told by content, without a name: by a signature, or an over-the-air
    // bitmap by its structure.
    bool byContent;
    std::vector<Expected> frames;
    std::string kind = {};
    std::string networkCode = {};
    std::string message = {};
};

std::vector<Case> everyFormat()
{
    // What the formats' descriptions give, byte by byte (PictureFiles.h).
    const std::string firstRowOnly = "LUMETTA    " + std::string("0110") + "\r\n";
    Expected shortLine{72, 14, std::vector<std::string>(14, std::string(72, ' '))};
    shortLine.rows[0].replace(0, 4, ".##.");
    return {
        {"operator logo container",
         "nol",
         logoContainer(true, kFace),
         true,
         {logo(kFace)},
         "operator logo",
         "244 05"},
        {"caller-group logo container",
         "ngg",
         logoContainer(false, kFull),
         true,
         {logo(kFull)},
         "caller-group logo"},
        {"operator logo text", "nol", logoText(kFull), false, {logo(kFull)}, "operator logo"},
        {"caller-group logo text, one row short",
         "ngg",
         firstRowOnly,
         false,
         {shortLine},
         "caller-group logo"},
        {"logo manager operator logo",
         "nlm",
         nlm(0, {kRagged}),
         true,
         {same(kRagged)},
         "operator logo"},
        {"logo manager caller-group animation",
         "nlm",
         nlm(1, {kFace, kSecond, kThird}),
         true,
         {same(kFace), same(kSecond), same(kThird)},
         "caller-group logo"},
        {"logo manager start-up logo",
         "nlm",
         nlm(2, {kStart}),
         true,
         {same(kStart)},
         "start-up logo"},
        {"logo manager picture", "nlm", nlm(3, {kFull}), true, {same(kFull)}, "picture"},
        {"start-up logo",
         "nsl",
         nsl(kStart.columns(), chunk("VERS", "1.0")),
         true,
         {same(kStart)},
         "start-up logo"},
        {"picture message",
         "npm",
         npm("Auguri \xE8 festa", kRagged),
         true,
         {same(kRagged)},
         "picture",
         "",
         "Auguri \xC3\xA8 festa"},
        // ISO 8859-1 is a character a byte: what UTF-8 writes as one
        // character is two.
        {"picture message, text as UTF-8",
         "npm",
         npm("Caff\xC3\xA8", kRagged),
         true,
         {same(kRagged)},
         "picture",
         "",
         "Caff\xC3\x83\xC2\xA8"},
        {"over-the-air bitmap", "otb", otb(kRagged, true), true, {same(kRagged)}},
        {"over-the-air bitmap, rows unpadded", "otb", otb(kRagged, false), true, {same(kRagged)}},
    };
}

// Every frame the reader gives, and what it said before reading any.
void expectReads(QImageReader &reader, const Case &c)
{
    const Expected &first = c.frames.front();
    EXPECT_EQ(reader.format().toStdString(), c.format);
    EXPECT_EQ(reader.size(), QSize(first.width, first.height));
    const QImage::Format format = reader.imageFormat();
    EXPECT_EQ(reader.imageCount(), static_cast<int>(c.frames.size()));
    EXPECT_EQ(reader.supportsAnimation(), c.frames.size() > 1);
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const QImage image = reader.read();
        ASSERT_EQ(wrongPixels(image, c.frames[f]), "") << reader.errorString().toStdString();
        EXPECT_EQ(image.format(), format) << "the format told before reading";
        EXPECT_EQ(text(image, "Kind"), c.kind);
        EXPECT_EQ(text(image, "NetworkCode"), c.networkCode);
        EXPECT_EQ(text(image, "Text"), c.message);
    }
    EXPECT_TRUE(reader.read().isNull()) << "a frame past the last";
}

// Files that look like pictures but are not: each a null image with an error.
struct Bad
{
    const char *name;
    const char *file;
    std::string bytes;
    // The reason the plug-in logs, in the viewer's words.
    const char *reason;
};

std::vector<Bad> badFiles()
{
    std::string shortFrames = nlm(1, {kFace, kSecond});
    shortFrames.resize(shortFrames.size() - 3);
    std::string zeroWidth = logoContainer(false, kFace);
    zeroWidth[6] = zeroWidth[7] = '\0';
    std::string cutMessage = npm("Ciao", kFace);
    cutMessage.resize(7);
    const std::string huge = std::string("NLM ") + byte(1) + byte(1) + byte(255) + byte(255) +
                             byte(255) + byte(1) + std::string(100, '\xFF');
    return {
        {"empty", "empty.nol", "", "il file è vuoto"},
        {"operator logo container, header cut", "cut.nol", std::string("NOL\0\1\0\xF4\0\5", 9),
         "l'intestazione è incompleta"},
        {"caller-group logo of width 0", "zero.ngg", zeroWidth,
         "il logo ha larghezza o altezza zero"},
        {"no cell 0 or 1", "readme.nol", "Just a text file, nothing to see here.\n",
         "nessuna cella del logo vale \"0\" o \"1\""},
        {"animation, last frame cut", "short.nlm", shortFrames,
         "il file è più corto dell'immagine che dichiara"},
        {"256 frames of 255 x 255 declared, 100 bytes there", "huge.nlm", huge,
         "il file è più corto dell'immagine che dichiara"},
        {"logo manager kind 9", "kind.nlm", nlm(9, {kFace}),
         "l'intestazione contiene valori non validi"},
        {"picture message, text cut", "cut.npm", cutMessage, "l'intestazione è incompleta"},
        {"IFF file without the picture chunk", "nothing.nsl",
         "FORM" + bigEndian16(9) + chunk("VERS", "1.0"), "manca il blocco NSLD con l'immagine"},
        {"over-the-air bitmap of depth 2", "deep.otb",
         std::string("\0\x0C\x05\x02", 4) + kFace.paddedRows(),
         "l'intestazione contiene valori non validi"},
        {"over-the-air bitmap, rows cut", "cut.otb", otb(kRagged, true).substr(0, 8),
         "il file è più corto dell'immagine che dichiara"},
    };
}

// A device read once from start to end, like a pipe, a socket or a
// decompressor: what Qt's reader and the handler take from it is gone. A
// read gives at most `piece` bytes. At Pace::AtOnce the rest is there to be
// read at once; at Pace::AfterWait, as on a socket, nothing is there (a read
// gives 0, though the device has not ended) until waitForReadyRead brings
// the next piece.
class OneWayDevice : public QIODevice
{
public:
    enum class Pace
    {
        AtOnce,
        AfterWait,
    };

    explicit OneWayDevice(const QByteArray &bytes,
                          qint64 piece = std::numeric_limits<qint64>::max(),
                          Pace pace = Pace::AtOnce)
        : bytes(bytes), piece(piece), pace(pace)
    {
        open(ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return ready() + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return given == bytes.size() && QIODevice::atEnd(); }
    bool waitForReadyRead(int) override
    {
        // A socket at rest would block here for as long as it is let.
        if (given == bytes.size())
            ++waitsInVain;
        if (pace == Pace::AtOnce || given == bytes.size())
            return false;
        arrived = std::min(piece, bytes.size() - given);
        return true;
    }

    // Waits for more after the last byte was given, when atEnd() says so.
    int waitsInVain = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min({maxSize, piece, ready()});
        std::copy_n(bytes.constData() + given, count, data);
        given += count;
        if (pace == Pace::AfterWait)
            arrived -= count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 ready() const { return pace == Pace::AtOnce ? bytes.size() - given : arrived; }

    QByteArray bytes;
    qint64 piece;
    Pace pace;
    qint64 given = 0;
    qint64 arrived = 0;
};

const qint64 kPieces[] = {1, 2, 3, 4, 5, 6, 7, 11, 64};

// What Qt's log receives while this lives, a line a message: its category,
// its type, and its text.
class LogLines
{
public:
    LogLines() : previous(qInstallMessageHandler(&LogLines::record)) { current = this; }
    ~LogLines()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        const char *kind = type == QtWarningMsg ? "warning" : "not a warning";
        current->lines.push_back(std::string(context.category ? context.category : "") + " " +
                                 kind + ": " + text.toStdString());
    }

    static inline LogLines *current = nullptr;
    QtMessageHandler previous;
    std::vector<std::string> lines;
};

std::vector<std::string> pluginWarning(const char *reason)
{
    return {std::string("lumetta.imageformat warning: ") + reason};
}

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
    EXPECT_EQ(plugin->capabilities(nullptr, "otb"),
              QImageIOPlugin::CanRead | QImageIOPlugin::CanWrite);
    EXPECT_EQ(plugin->capabilities(nullptr, "png"), QImageIOPlugin::Capabilities());
    EXPECT_EQ(plugin->capabilities(nullptr, QByteArray()), QImageIOPlugin::Capabilities());
    QBuffer closed;
    EXPECT_EQ(plugin->capabilities(&closed, QByteArray()), QImageIOPlugin::Capabilities());
}

TEST(ImagePlugin, TellsByContentTheFormatsWithASignatureAndAnOverTheAirBitmap)
{
    QImageIOPlugin *plugin = ourPlugin();
    ASSERT_NE(plugin, nullptr);
    for (const Case &c : everyFormat()) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = bytesOf(c.bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(plugin->capabilities(&buffer, QByteArray()),
                  c.byContent ? QImageIOPlugin::CanRead : QImageIOPlugin::Capabilities());
        EXPECT_EQ(buffer.pos(), 0);
        QImageReader unnamed(&buffer);
        if (c.byContent)
            expectReads(unnamed, c);
        else
            EXPECT_FALSE(isOurs(unnamed.format())) << unnamed.format().toStdString();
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

// An over-the-air bitmap has no signature: with no name, only one whose
// header and length fit each other to the byte is claimed.
TEST(ImagePlugin, ClaimsNoUnnamedInputThatIsAnOverTheAirBitmapOnlyNearly)
{
    QImageIOPlugin *plugin = ourPlugin();
    ASSERT_NE(plugin, nullptr);
    // 9 x 7: 4 + 7 x 2 bytes with its rows padded, 4 + 8 without.
    const std::string bitmap = otb(kRagged, true);
    ASSERT_EQ(bitmap.size(), 18u);
    const auto changed = [&bitmap](std::size_t at, char value) {
        std::string bytes = bitmap;
        bytes[at] = value;
        return bytes;
    };
    std::vector<std::pair<std::string, std::string>> inputs = {
        {"a byte more", bitmap + '\0'},
        {"a byte less", bitmap.substr(0, 17)},
        {"between the two readings", bitmap.substr(0, 13)},
        {"the header alone", bitmap.substr(0, 4)},
        {"an info field of two-byte sizes", changed(0, '\x10')},
        {"a depth of 2", changed(3, '\2')},
        {"a width of 0", changed(1, '\0')},
        {"a height of 0", changed(2, '\0')},
        {"an icon file's header", std::string("\0\0\1\0\1\0\x10\x10", 8) + std::string(10, '\0')},
    };
    std::mt19937 generator(46);
    for (int n = 0; n < 200; ++n) {
        std::string bytes;
        for (int i = 0; i < 5; ++i)
            bytes += static_cast<char>(generator() & 0xFF);
        inputs.emplace_back("5 random bytes, number " + std::to_string(n), bytes);
    }
    for (const auto &[name, input] : inputs) {
        SCOPED_TRACE(name);
        QByteArray bytes = bytesOf(input);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(plugin->capabilities(&buffer, QByteArray()), QImageIOPlugin::Capabilities());
        QImageReader unnamed(&buffer);
        EXPECT_FALSE(isOurs(unnamed.format())) << unnamed.format().toStdString();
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

TEST(ImagePlugin, ReadsEveryFormatFromADeviceThatGivesAFewBytesARead)
{
    for (const bool inTransaction : {false, true})
        for (const OneWayDevice::Pace pace :
             {OneWayDevice::Pace::AtOnce, OneWayDevice::Pace::AfterWait})
            for (const qint64 piece : kPieces)
                for (const Case &c : everyFormat()) {
                    SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(piece) +
                                 " bytes a read" +
                                 (pace == OneWayDevice::Pace::AfterWait ? " after a wait" : "") +
                                 (inTransaction ? ", in the caller's transaction" : ""));
                    const QByteArray bytes = bytesOf(c.bytes);
                    OneWayDevice named(bytes, piece, pace);
                    if (inTransaction)
                        named.startTransaction();
                    QImageReader byFormat(&named, c.format);
                    expectReads(byFormat, c);
                    if (!inTransaction) {
                        EXPECT_EQ(named.waitsInVain, 0);
                    }
                    if (c.byContent) {
                        OneWayDevice unnamed(bytes, piece, pace);
                        if (inTransaction)
                            unnamed.startTransaction();
                        QImageReader byContent(&unnamed);
                        expectReads(byContent, c);
                        if (!inTransaction) {
                            EXPECT_EQ(unnamed.waitsInVain, 0);
                        }
                    }
                }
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
    // QMovie takes the time it spent reading the frame off its delay.
    QElapsedTimer reading;
    reading.start();
    ASSERT_TRUE(movie.jumpToFrame(1));
    const qint64 spent = reading.elapsed();
    // A pixmap without transparent pixels comes back without alpha.
    EXPECT_EQ(
        wrongPixels(movie.currentImage().convertToFormat(QImage::Format_ARGB32), same(kSecond)),
        "");
    EXPECT_LE(movie.nextFrameDelay(), 250);
    EXPECT_GE(movie.nextFrameDelay(), 250 - spent);

    // Told by content and played frame after frame from a device that gives
    // a few bytes a read.
    const QByteArray three = bytesOf(nlm(1, {kFace, kSecond, kThird}));
    for (const OneWayDevice::Pace pace :
         {OneWayDevice::Pace::AtOnce, OneWayDevice::Pace::AfterWait})
        for (const qint64 piece : kPieces) {
            SCOPED_TRACE(std::to_string(piece) + " bytes a read" +
                         (pace == OneWayDevice::Pace::AfterWait ? " after a wait" : ""));
            OneWayDevice device(three, piece, pace);
            QMovie streamed(&device);
            ASSERT_TRUE(streamed.isValid());
            EXPECT_EQ(streamed.frameCount(), 3);
            for (const Drawing *frame : {&kFace, &kSecond, &kThird}) {
                ASSERT_TRUE(streamed.jumpToNextFrame());
                EXPECT_EQ(
                    wrongPixels(streamed.currentImage().convertToFormat(QImage::Format_ARGB32),
                                same(*frame)),
                    "");
            }
        }
}

TEST(ImagePlugin, RefusesEveryBadFileWithANullImageAndAnError)
{
    const TempDirectory dir;
    LogLines log;
    for (const Bad &bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        QImageReader reader(QString::fromStdString(dir.write(bad.file, bad.bytes).string()));
        const QImage image = reader.read();
        EXPECT_TRUE(image.isNull());
        EXPECT_NE(reader.error(), QImageReader::UnknownError);
        EXPECT_FALSE(reader.errorString().isEmpty());
        // Qt's error says only that the data could not be read: the log says
        // why, once for the canRead() and read() Qt asks.
        EXPECT_EQ(log.take(), pluginWarning(bad.reason));

        // A device that gives a few bytes a read ends all the same.
        for (const OneWayDevice::Pace pace :
             {OneWayDevice::Pace::AtOnce, OneWayDevice::Pace::AfterWait}) {
            OneWayDevice device(bytesOf(bad.bytes), 3, pace);
            QImageReader streamed(&device,
                                  QFileInfo(QString::fromLatin1(bad.file)).suffix().toLatin1());
            EXPECT_TRUE(streamed.read().isNull());
            EXPECT_FALSE(streamed.errorString().isEmpty());
            EXPECT_TRUE(streamed.read().isNull());
            EXPECT_EQ(log.take(), pluginWarning(bad.reason));
        }
    }

    // Content in no format of ours is said to be so only where the reader
    // has no other to try: named as a logo, a PNG file is still Qt's to read.
    QImage picture(9, 7, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = QString::fromStdString((dir.path() / "photo.nlm").string());
    ASSERT_TRUE(picture.save(png, "PNG"));
    EXPECT_EQ(QImageReader(png).read().size(), picture.size());
    EXPECT_EQ(log.take(), std::vector<std::string>());
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QImageReader asLogo(&file, "nlm");
    EXPECT_TRUE(asLogo.read().isNull());
    EXPECT_EQ(log.take(), pluginWarning("il contenuto non è in nessun formato di logo conosciuto"));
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
