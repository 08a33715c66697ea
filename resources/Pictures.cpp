#include "Pictures.h"

#include <QString>
#include <initializer_list>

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

QIcon eyeIcon()
{
    return iconOf("eye", {16, 32});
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
    return iconOf("mouse", {16, 32});
}

QIcon makerLogoIcon()
{
    return iconOf("maker-logo", {16, 32, 48});
}

QPixmap aboutBackground()
{
    return QPixmap(QStringLiteral(":/pictures/about-background.png"));
}

QPixmap buttonPicture()
{
    return QPixmap(QStringLiteral(":/pictures/button.png"));
}
