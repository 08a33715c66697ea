#include "DisplayName.h"

#include <QByteArray>
#include <QFile>

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Marks that change the order or the lines of the text without a glyph of
// their own.
bool isLayoutControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C || c == 0x2028 || c == 0x2029;
}

bool isPlain(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char('\\'))
            return false;
    return true;
}

void appendEscape(QString &shown, char16_t c)
{
    switch (c) {
    case u'\t':
        shown += QLatin1String("\\t");
        return;
    case u'\n':
        shown += QLatin1String("\\n");
        return;
    case u'\r':
        shown += QLatin1String("\\r");
        return;
    default:
        break;
    }
    const bool byte = c <= 0xFF;
    shown += QLatin1String(byte ? "\\x" : "\\u");
    shown += QString::number(c, 16).toUpper().rightJustified(byte ? 2 : 4, QLatin1Char('0'));
}

bool isRightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
}

} // namespace

QString displayName(std::string_view bytes)
{
    const QString decoded =
        QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (isPlain(decoded))
        return decoded;

    QString shown;
    shown.reserve(decoded.size() + 2);
    bool rightToLeft = false;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const char16_t c = decoded.at(i).unicode();
        if (isControl(c) || isLayoutControl(c)) {
            appendEscape(shown, c);
            continue;
        }
#ifndef _WIN32
        // On Windows it only separates folders.
        if (c == u'\\') {
            shown += QLatin1String("\\\\");
            continue;
        }
#endif
        char32_t codePoint = c;
        if (QChar::isHighSurrogate(c) && i + 1 < decoded.size() &&
            decoded.at(i + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(c, decoded.at(i + 1).unicode());
        rightToLeft = rightToLeft || isRightToLeft(codePoint);
        shown += QChar(c);
    }
    if (rightToLeft) {
        shown.prepend(QChar(kFirstStrongIsolate));
        shown.append(QChar(kPopDirectionalIsolate));
    }
    return shown;
}
