#include "DisplayName.h"

#include "EscapedName.h"

#include <QByteArray>
#include <QFile>

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool isPlain(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char('\\'))
            return false;
    return true;
}

bool isRightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
}

bool holdsRightToLeft(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (isRightToLeft(c))
            return true;
    return false;
}

} // namespace

QString displayName(std::string_view bytes)
{
    const QString decoded =
        QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (isPlain(decoded))
        return decoded;

    // Decoded as the system names files, escaped as everywhere else.
    QString shown = QString::fromStdString(lumetta::escapedName(decoded.toStdString()));
    if (holdsRightToLeft(shown)) {
        shown.prepend(QChar(kFirstStrongIsolate));
        shown.append(QChar(kPopDirectionalIsolate));
    }
    return shown;
}
