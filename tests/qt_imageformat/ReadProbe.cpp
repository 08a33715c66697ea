#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

// Reads one picture through whatever image plug-ins this Qt finds by itself,
// as an installed image program does: prints its format and size, or the
// reader's error, and exits 1 then.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_probe PICTURE\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s\n", qPrintable(reader.errorString()));
        return 1;
    }
    std::printf("%s %dx%d\n", format.constData(), image.width(), image.height());
    return 0;
}
