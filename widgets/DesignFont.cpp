#include "DesignFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <mutex>

namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");

// Installed by fonts-wine where fontconfig does not look; each once, when
// first needed, and without them the scalable faces below serve.
void addWineFont(const char *file)
{
#ifndef _WIN32
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                      QLatin1String(file));
#else
    Q_UNUSED(file);
#endif
}

void addBitmapLookAlike()
{
    static std::once_flag once;
    std::call_once(once, addWineFont, "ms_sans_serif.ttf");
}

// Wine's bold Tahoma looks no bolder than its regular face, so Qt emboldens
// the regular one.
void addScalableLookAlike()
{
    static std::once_flag once;
    std::call_once(once, addWineFont, "tahoma.ttf");
}

} // namespace

qreal screenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QFont designFont(qreal points, bool bold, qreal deviceRatio)
{
    addBitmapLookAlike();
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
    if (bitmapSize) {
        addScalableLookAlike();
        font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                          QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")});
    } else {
        font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    }
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}
