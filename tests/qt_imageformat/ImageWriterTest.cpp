// The plug-in as a Qt program's "Save as" meets it: QImageWriter offers
// every format, writes one picture of any QImage, thresholded as
// lumetta-convert does by default, with an NLM's kind as the sub-type and
// the network code and the text as image texts; what does not fit is refused
// with the core's sentence. Read back by the picture library. The same
// source is built for Qt 6 and for Qt 5.

#include "Drawing.h"
#include "PictureBytes.h"
#include "PictureFormats.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>
#include <string>
#include <variant>

using lumetta::Picture;
using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

QImage imageOf(const Drawing &drawing)
{
    QImage image(drawing.width, drawing.height, QImage::Format_RGB32);
    for (int y = 0; y < drawing.height; ++y)
        for (int x = 0; x < drawing.width; ++x)
            image.setPixel(x, y, drawing.set(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

struct Written
{
    bool ok = false;
    QByteArray bytes;
    QString warnings;
};

QString *caught = nullptr;

void catchWarning(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (caught != nullptr)
        *caught += message;
}

Written write(const QImage &image, const char *format, const QByteArray &subType = {},
              const QList<QPair<QString, QString>> &texts = {})
{
    Written written;
    QBuffer buffer(&written.bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!subType.isEmpty())
        writer.setSubType(subType);
    for (const auto &text : texts)
        writer.setText(text.first, text.second);
    caught = &written.warnings;
    const QtMessageHandler before = qInstallMessageHandler(catchWarning);
    written.ok = writer.write(image);
    qInstallMessageHandler(before);
    caught = nullptr;
    return written;
}

Picture readBack(const QByteArray &bytes, PictureFormat format)
{
    auto parsed = lumetta::wholePictureOfBytes(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), true, format);
    if (!std::holds_alternative<Picture>(parsed)) {
        ADD_FAILURE() << "not read back";
        return Picture{format, PictureKind::Unstated, 0, 0, 0};
    }
    return std::get<Picture>(std::move(parsed));
}

} // namespace

TEST(ImageWriter, QtOffersEveryFormatForWriting)
{
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const char *format : {"nol", "ngg", "nlm", "nsl", "npm", "otb"})
        EXPECT_TRUE(formats.contains(format)) << format;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "nlm");
    EXPECT_EQ(writer.supportedSubTypes(), (QList<QByteArray>{"operator logo", "caller-group logo",
                                                             "start-up logo", "picture"}));
}

TEST(ImageWriter, EachFormatWritesTheCellsOfAnyImage)
{
    const struct
    {
        const char *format;
        PictureFormat read;
        PictureKind kind;
        int width;
        int height;
        // Gammu's place on a start-up logo's screen: ((84 - 12) / 2, (48 - 5) / 2).
        int dx;
        int dy;
    } cases[] = {
        {"nol", PictureFormat::Nol, PictureKind::OperatorLogo, 12, 5, 0, 0},
        {"ngg", PictureFormat::Ngg, PictureKind::CallerGroupLogo, 12, 5, 0, 0},
        {"nlm", PictureFormat::Nlm, PictureKind::PictureImage, 12, 5, 0, 0},
        {"nsl", PictureFormat::Nsl, PictureKind::StartUpLogo, 84, 48, 36, 21},
        {"npm", PictureFormat::Npm, PictureKind::PictureImage, 12, 5, 0, 0},
        {"otb", PictureFormat::Otb, PictureKind::Unstated, 12, 5, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        const Written written = write(imageOf(kFace), c.format);
        ASSERT_TRUE(written.ok) << written.warnings.toStdString();
        const Picture picture = readBack(written.bytes, c.read);
        EXPECT_EQ(picture.kind, c.kind);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        EXPECT_EQ(wrongCells(picture, 0, kFace, c.dx, c.dy), "");
    }

    // A grey darker than the middle is set, the middle is not; half
    // transparent black is not, half opaque is.
    QImage colours(4, 1, QImage::Format_ARGB32);
    colours.setPixel(0, 0, qRgba(127, 127, 127, 255));
    colours.setPixel(1, 0, qRgba(128, 128, 128, 255));
    colours.setPixel(2, 0, qRgba(0, 0, 0, 127));
    colours.setPixel(3, 0, qRgba(0, 0, 0, 128));
    const Written grey = write(colours, "otb");
    ASSERT_TRUE(grey.ok);
    EXPECT_EQ(wrongCells(readBack(grey.bytes, PictureFormat::Otb), 0, Drawing{4, 1, {"#..#"}}), "");
}

TEST(ImageWriter, TheKindIsTheSubTypeAndTheNetworkCodeAndTextAreImageTexts)
{
    const Written caller = write(imageOf(kFace), "nlm", "caller-group logo");
    ASSERT_TRUE(caller.ok);
    EXPECT_EQ(readBack(caller.bytes, PictureFormat::Nlm).kind, PictureKind::CallerGroupLogo);

    // An image read from an NLM keeps its kind in the text Qt gives it.
    QImage startUp = imageOf(kFace);
    startUp.setText(QStringLiteral("Kind"), QStringLiteral("start-up logo"));
    const Written kept = write(startUp, "nlm");
    ASSERT_TRUE(kept.ok);
    EXPECT_EQ(readBack(kept.bytes, PictureFormat::Nlm).kind, PictureKind::StartUpLogo);

    const Written network = write(imageOf(kFace), "nol", {},
                                  {{QStringLiteral("NetworkCode"), QStringLiteral("722 010")}});
    ASSERT_TRUE(network.ok);
    EXPECT_EQ(readBack(network.bytes, PictureFormat::Nol).networkCode, "722 10");

    const Written text = write(imageOf(kFace), "npm", {},
                               {{QStringLiteral("Text"), QString::fromUtf8("Caff\xC3\xA8")}});
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(readBack(text.bytes, PictureFormat::Npm).text, "Caff\xE8");
}

TEST(ImageWriter, WhatDoesNotFitIsRefusedWithTheCoresSentence)
{
    const struct
    {
        QImage image;
        const char *format;
        QByteArray subType;
        QList<QPair<QString, QString>> texts;
        QString warning;
    } cases[] = {
        {QImage(256, 1, QImage::Format_RGB32),
         "nlm",
         {},
         {},
         QString::fromUtf8("l'immagine è di 256\u00A0×\u00A01 punti e il formato NLM ne tiene al "
                           "più 255\u00A0×\u00A0255")},
        {QImage(97, 10, QImage::Format_RGB32),
         "nsl",
         {},
         {},
         QString::fromUtf8("l'immagine è di 97\u00A0×\u00A010 punti e il formato NSL ne tiene al "
                           "più 96\u00A0×\u00A065")},
        {imageOf(kFace),
         "nol",
         {},
         {{QStringLiteral("NetworkCode"), QStringLiteral("722")}},
         QString::fromUtf8("il codice di rete \"722\" non è fatto di due numeri (\"MCC MNC\")")},
        {imageOf(kFace),
         "npm",
         {},
         {{QStringLiteral("Text"), QString(256, QLatin1Char('a'))}},
         QString::fromUtf8("il testo ha 256 caratteri e il formato NPM ne tiene al più 255")},
        {imageOf(kFace),
         "npm",
         {},
         {{QStringLiteral("Text"), QString::fromUtf8("\xE2\x82\xAC")}},
         QStringLiteral("il testo ha caratteri fuori da ISO 8859-1")},
        {imageOf(kFace), "nlm", "boot logo", {}, QStringLiteral("tipo sconosciuto: \"boot logo\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        const Written written = write(c.image, c.format, c.subType, c.texts);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.bytes.size(), 0);
        EXPECT_EQ(written.warnings.toStdString(), c.warning.toStdString());
    }
}
