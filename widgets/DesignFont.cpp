#include "DesignFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cmath>

namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");

void addLookAlike()
{
#ifndef _WIN32
    // Installed by fonts-wine where fontconfig does not look; once is enough,
    // and without it the scalable faces below serve.
    static const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    Q_UNUSED(id);
#endif
}

} // namespace

QFont designFont(qreal points, bool bold)
{
    addLookAlike();
    QFont font(kFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    // A bitmap face answers every size with its nearest one; more than two
    // points away, a scalable face looks closer.
    const QFontInfo shown(font);
    if (shown.family() != kFamily || std::abs(shown.pointSizeF() - points) > 2.0) {
        font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        font.setStyleStrategy(QFont::PreferDefault);
    }
    return font;
}
