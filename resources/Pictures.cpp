#include "Pictures.h"

#include <QString>
#include <cmath>
#include <initializer_list>
#include <map>

// The small pictures are XPM, which is C: compiled in, Qt reads them without
// asking its image plug-ins which of them reads a file, a search that would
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

QIcon iconOf(std::initializer_list<const char *const *> pictures)
{
    QIcon icon;
    for (const char *const *picture : pictures)
        icon.addPixmap(QPixmap(picture));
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
    static const QIcon icon = iconOf({folder_closed_16, folder_closed_32});
    return icon;
}

QIcon openFolderIcon()
{
    static const QIcon icon = iconOf({folder_open_16, folder_open_32});
    return icon;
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
