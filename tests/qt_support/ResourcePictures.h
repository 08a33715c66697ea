#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A picture as it stands in resources/pictures, read from the file itself
// rather than from the copy embedded in the program.
inline QImage pictureFile(const char *name)
{
    return QImage(QStringLiteral(LUMETTA_PICTURES_DIR "/") + QLatin1String(name))
        .convertToFormat(QImage::Format_ARGB32);
}

// What an icon shows at one of its sizes, in the same format.
inline QImage iconImage(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}
