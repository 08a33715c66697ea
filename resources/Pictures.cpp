#include "Pictures.h"

#include <QImage>
#include <QString>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>

// The small pictures are XPM, which is C: compiled in, they are read without
// asking Qt's image plug-ins which of them reads a file, a search that would
// cost every start a few milliseconds.
#include "pictures/eye-16.xpm"
#include "pictures/eye-32.xpm"
#include "pictures/folder-closed-16.xpm"
#include "pictures/folder-closed-32.xpm"
#include "pictures/folder-open-16.xpm"
#include "pictures/folder-open-32.xpm"
#include "pictures/maker-logo-16.xpm"
#include "pictures/maker-logo-32.xpm"
#include "pictures/maker-logo-48.xpm"
#include "pictures/more-menus-16.xpm"
#include "pictures/more-menus-32.xpm"
#include "pictures/mouse-16.xpm"
#include "pictures/mouse-32.xpm"

namespace {

// A colour as the generator writes it: "#rrggbb", or "None" for a clear pixel.
bool readColour(const char *text, QRgb &colour)
{
    if (std::strcmp(text, "None") == 0) {
        colour = 0;
        return true;
    }
    if (text[0] != '#' || std::strlen(text) != 7)
        return false;
    char *end = nullptr;
    colour = 0xff000000u | static_cast<QRgb>(std::strtoul(text + 1, &end, 16));
    return *end == '\0';
}

// The generator writes the small pictures with one character a pixel; read
// so, by a table, they cost a fraction of Qt's XPM reader on the way to the
// first window. Any other picture goes to Qt's reader.
QImage pictureOf(const char *const *xpm)
{
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
        perPixel != 1 || width <= 0 || height <= 0 || colours <= 0 || colours > 256)
        return QImage(xpm);
    std::array<QRgb, 256> table{};
    for (int i = 1; i <= colours; ++i) {
        const char *line = xpm[i];
        if (line[0] == '\0' || std::strncmp(line + 1, " c ", 3) != 0 ||
            !readColour(line + 4, table[static_cast<unsigned char>(line[0])]))
            return QImage(xpm);
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const char *row = xpm[1 + colours + y];
        if (std::strlen(row) != static_cast<std::size_t>(width))
            return QImage(xpm);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = table[static_cast<unsigned char>(row[x])];
    }
    return image;
}

QIcon iconOf(std::initializer_list<const char *const *> pictures)
{
    QIcon icon;
    for (const char *const *picture : pictures)
        icon.addPixmap(QPixmap::fromImage(pictureOf(picture)));
    return icon;
}

} // namespace

// Each picture is made once and shared: a new icon for every window would
// leave new entries in Qt's pixmap cache each time.

QIcon eyeIcon()
{
    static const QIcon icon = iconOf({eye_16, eye_32});
    return icon;
}

QIcon closedFolderIcon()
{
    return iconOf({folder_closed_16, folder_closed_32});
}

QIcon openFolderIcon()
{
    return iconOf({folder_open_16, folder_open_32});
}

QIcon mouseIcon()
{
    static const QIcon icon = iconOf({mouse_16, mouse_32});
    return icon;
}

QIcon moreMenusIcon()
{
    static const QIcon icon = iconOf({more_menus_16, more_menus_32});
    return icon;
}

QIcon makerLogoIcon()
{
    static const QIcon icon = iconOf({maker_logo_16, maker_logo_32, maker_logo_48});
    return icon;
}

QPixmap makerLogoPicture(qreal deviceRatio)
{
    static std::map<qreal, QPixmap> made;
    const auto found = made.find(deviceRatio);
    if (found != made.end())
        return found->second;
    const int devicePixels = static_cast<int>(std::lround(kMakerLogoSize * deviceRatio));
    const QSize exact(devicePixels, devicePixels);
    QPixmap picture;
    if (makerLogoIcon().availableSizes().contains(exact)) {
        picture = makerLogoIcon().pixmap(exact, 1.0);
    } else {
        // Each pixel of the 32 x 32 image becomes a block; QLabel would
        // smooth a picture that does not match the screen.
        picture = makerLogoIcon()
                      .pixmap(QSize(kMakerLogoSize, kMakerLogoSize), 1.0)
                      .scaled(exact, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    picture.setDevicePixelRatio(qreal(devicePixels) / kMakerLogoSize);
    made.emplace(deviceRatio, picture);
    return picture;
}

QPixmap aboutBackground()
{
    static const QPixmap picture(QStringLiteral(":/pictures/about-background.png"));
    return picture;
}

QPixmap buttonPicture()
{
    static const QPixmap picture(QStringLiteral(":/pictures/button.png"));
    return picture;
}
