// The logo of the on-screen test: `write FILE` writes it as a phone suite's
// operator logo, or as an over-the-air bitmap where FILE ends in .otb,
// `find SCREENSHOT` finds it on the screen, one pixel a cell (a viewer at
// 1:1), set cells black and clear ones green, and exits 0 only where every
// cell is there.

#include "Drawing.h"
#include "PictureFiles.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Every cell with a value, at random, so that no shift or scaling matches.
const Drawing kLogo = Drawing::random(72, 14, 27);

bool shownAt(const QImage &screen, int left, int top)
{
    for (int y = 0; y < kLogo.height; ++y)
        for (int x = 0; x < kLogo.width; ++x)
            if (screen.pixel(left + x, top + y) != (kLogo.set(x, y) ? 0xFF000000u : 0xFF00FF00u))
                return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) {
        const std::string file = argv[2];
        std::ofstream(file, std::ios::binary)
            << (file.ends_with(".otb") ? otb(kLogo, true) : logoContainer(true, kLogo));
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "find") != 0) {
        std::fprintf(stderr, "usage: on_screen_logo write FILE | find SCREENSHOT\n");
        return 2;
    }
    QImage screen(QString::fromLocal8Bit(argv[2]));
    if (screen.isNull()) {
        std::fprintf(stderr, "cannot read the screenshot %s\n", argv[2]);
        return 2;
    }
    screen = screen.convertToFormat(QImage::Format_RGB32);
    for (int top = 0; top + kLogo.height <= screen.height(); ++top)
        for (int left = 0; left + kLogo.width <= screen.width(); ++left)
            if (shownAt(screen, left, top)) {
                std::printf("the logo is on the screen at (%d, %d), cell for cell\n", left, top);
                return 0;
            }
    std::fprintf(stderr, "the logo is nowhere on the screen cell for cell\n");
    return 1;
}
