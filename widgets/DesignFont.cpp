#include "DesignFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>

namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");

void addLookAlikes()
{
#ifndef _WIN32
    // Installed by fonts-wine where fontconfig does not look; once is enough,
    // and without them the scalable faces below serve. Wine's bold Tahoma
    // looks no bolder than its regular face, so Qt emboldens the regular one.
    static const bool added = [] {
        for (const char *file : {"ms_sans_serif.ttf", "tahoma.ttf"})
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                              QLatin1String(file));
        return true;
    }();
    Q_UNUSED(added);
#endif
}

} // namespace

qreal screenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QFont designFont(qreal points, bool bold, qreal deviceRatio)
{
    addLookAlikes();
    QFont font(kFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    // A bitmap face answers every size with its nearest one; more than two
    // points away, a scalable face looks closer.
    const QFontInfo shown(font);
    const bool bitmapSize =
        shown.family() == kFamily && std::abs(shown.pointSizeF() - points) <= 2.0;
    if (bitmapSize && std::abs(deviceRatio - 1.0) < 0.01)
        return font;
    if (bitmapSize)
        font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                          QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")});
    else
        font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}
