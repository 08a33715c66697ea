#include "OwnPicturesStyle.h"

#include "Pictures.h"

#include <QApplication>
#include <QStyleFactory>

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
    // The desktop's style, or the one the user chose with QT_STYLE_OVERRIDE.
    QStyle *own = QStyleFactory::create(QApplication::style()->name());
    if (own)
        QApplication::setStyle(new OwnPicturesStyle(own));
}
