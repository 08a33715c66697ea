// Reads picture files through the Qt it is built with, and the image plug-ins
// that Qt finds by itself, in each of the ways Qt's programs read a picture,
// and prints what each way gave, for tests/corpus to compare:
//   corpus_probe FILE FORMAT [FILE FORMAT]...
// FORMAT is the format a program would name the file by, or "-" for none.
// For each file "file FILE", then for each way "way NAME" and what it read:
//   format KEY          the format the reader tells
//   size WIDTH HEIGHT   the size it tells before reading
//   count N             the frames it tells
//   frame WIDTH HEIGHT CELLS    each frame, row by row: 1 opaque black,
//                               0 opaque green, - transparent, ? any other
//   kind TEXT, network-code TEXT, text TEXT
//                       the frame's image texts, %XX for a control byte or %
//   delay MS            the delay after the frame, where the way tells it
//   refused             where the first frame gave no picture, whatever the
//                       reader told before
//   log CATEGORY TEXT   each message Qt's log received meanwhile, %XX escaped

#include "TrickleDevice.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void logLine(QtMsgType type, const QMessageLogContext &context, const QString &text);

// Qt's log, said as the probe's lines while a way reads.
class LogLines
{
public:
    LogLines() : previous(qInstallMessageHandler(logLine)) {}
    ~LogLines() { qInstallMessageHandler(previous); }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

private:
    QtMessageHandler previous;
};

std::string escaped(const QString &text)
{
    std::string line;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == '%') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            line += code;
        } else {
            line += c;
        }
    }
    return line;
}

void logLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::printf("log %s %s: %s\n", context.category ? context.category : "-",
                type == QtWarningMsg ? "warning" : "not a warning", escaped(text).c_str());
}

void printCells(const QImage &frame)
{
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    std::string cells;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            cells += qAlpha(pixel) == 0    ? '-'
                     : pixel == 0xFF000000 ? '1'
                     : pixel == 0xFF00FF00 ? '0'
                                           : '?';
        }
    std::printf("frame %d %d %s\n", image.width(), image.height(), cells.c_str());
}

void printFrame(const QImage &frame)
{
    printCells(frame);
    for (const auto &[key, word] :
         {std::pair{"Kind", "kind"}, std::pair{"NetworkCode", "network-code"},
          std::pair{"Text", "text"}})
        std::printf("%s %s\n", word, escaped(frame.text(QString::fromLatin1(key))).c_str());
}

// Every frame the reader gives, one past the last asked for as well.
void printReads(const char *way, QImageReader &reader)
{
    std::printf("way %s\n", way);
    const LogLines log;
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    const int count = reader.imageCount();
    std::printf("format %s\nsize %d %d\ncount %d\n", format.constData(), size.width(),
                size.height(), count);
    for (int f = 0; f <= std::max(count, 1); ++f) {
        const QImage image = reader.read();
        if (image.isNull()) {
            if (f == 0)
                std::printf("refused\n");
            break;
        }
        printFrame(image);
    }
}

// As an animation plays: each frame and the delay after it.
void printMovie(const QString &path)
{
    std::printf("way QMovie\n");
    const LogLines log;
    QMovie movie(path);
    const int count = movie.frameCount();
    std::printf("count %d\n", count);
    if (!movie.isValid() || !movie.jumpToFrame(0)) {
        std::printf("refused\n");
        return;
    }
    for (int f = 0; f < count; ++f) {
        if (f > 0 && !movie.jumpToNextFrame())
            break;
        const QImage image = movie.currentImage();
        if (image.isNull()) {
            if (f == 0)
                std::printf("refused\n");
            break;
        }
        printCells(image);
        std::printf("delay %d\n", movie.nextFrameDelay());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // QMovie's frames are pixmaps, which need a platform: the minimal one
    // shows nothing.
    qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication application(argc, argv);
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: corpus_probe FILE FORMAT [FILE FORMAT]...\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QByteArray format =
            argv[i + 1] == std::string("-") ? QByteArray() : QByteArray(argv[i + 1]);
        std::printf("file %s\n", argv[i]);
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();

        QImageReader byName(path);
        printReads("QImageReader by file name", byName);

        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader named(&buffer, format);
        printReads("QImageReader over a QBuffer, the format named", named);

        QBuffer unnamedBuffer(&bytes);
        unnamedBuffer.open(QIODevice::ReadOnly);
        QImageReader unnamed(&unnamedBuffer);
        printReads("QImageReader over a QBuffer, no format named", unnamed);

        TrickleDevice trickle(bytes);
        QImageReader sequential(&trickle, format);
        printReads("QImageReader over a sequential device of short reads, the format named",
                   sequential);

        printMovie(path);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
