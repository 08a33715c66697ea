#include "OwnPicturesStyle.h"

#include "Pictures.h"

#include <QApplication>

OwnPicturesStyle::OwnPicturesStyle(QStyle *base) : QProxyStyle(base) {}

QIcon OwnPicturesStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return moreMenusIcon();
    return QProxyStyle::standardIcon(icon, option, widget);
}

void useOwnPictures()
{
    // The style Qt made for the application (the desktop's, or the one the
    // user chose with QT_STYLE_OVERRIDE) goes inside, rather than a second of
    // its kind: taken over, it is no longer the application's to delete.
    QApplication::setStyle(new OwnPicturesStyle(QApplication::style()));
}
