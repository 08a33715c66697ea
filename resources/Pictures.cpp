#include "Pictures.h"

#include <QString>
#include <cmath>
#include <initializer_list>
#include <map>

namespace {

QIcon iconOf(const char *name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/pictures/%1-%2.xpm").arg(QLatin1String(name)).arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

// Each picture is made once and shared: a new icon for every window would
// leave new entries in Qt's pixmap cache each time.

QIcon eyeIcon()
{
    static const QIcon icon = iconOf("eye", {16, 32});
    return icon;
}

QIcon closedFolderIcon()
{
    return iconOf("folder-closed", {16, 32});
}

QIcon openFolderIcon()
{
    return iconOf("folder-open", {16, 32});
}

QIcon mouseIcon()
{
    static const QIcon icon = iconOf("mouse", {16, 32});
    return icon;
}

QIcon makerLogoIcon()
{
    static const QIcon icon = iconOf("maker-logo", {16, 32, 48});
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
