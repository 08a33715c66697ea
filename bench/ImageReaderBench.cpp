#include "Drawing.h"
#include "PictureFiles.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <string>

namespace {

// A phone suite's operator logo, every cell set or clear at random.
const Drawing kLogo = Drawing::random(72, 14, 1);

// The same picture as a binary PBM, which Qt reads with a reader of its own:
// each row on whole bytes, 1 black.
std::string pbmOf(const Drawing &drawing)
{
    return "P4\n" + std::to_string(drawing.width) + " " + std::to_string(drawing.height) + "\n" +
           drawing.paddedRows();
}

QImage readImage(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}

// What an image program does to open a .nol through the plug-in, beside Qt
// opening the same picture in a format it has built in; both by their names.
void imageReader(benchmark::State &state)
{
    QCoreApplication::addLibraryPath(QStringLiteral(LUMETTA_QT6_PLUGINS));
    const TempDirectory dir;
    const QString logo =
        QString::fromStdString(dir.write("logo.nol", logoContainer(true, kLogo)).string());
    const QString pbm = QString::fromStdString(dir.write("logo.pbm", pbmOf(kLogo)).string());
    if (readImage(logo).size() != QSize(72, 14) || readImage(pbm).size() != QSize(72, 14)) {
        state.SkipWithError("the logo or its PBM does not read");
        return;
    }
    lumetta::bench::timeSideBySide(
        state, 16, 1.1, [&] { benchmark::DoNotOptimize(readImage(logo)); },
        [&] { benchmark::DoNotOptimize(readImage(pbm)); });
}

} // namespace

BENCHMARK(imageReader)->Name("image_reader/nol");
