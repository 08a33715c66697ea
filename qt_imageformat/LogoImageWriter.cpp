#include "LogoImageWriter.h"

#include "ColourCell.h"
#include "PictureFormats.h"
#include "PictureWriter.h"
#include "Translation.h"
#include "WriteFailureMessage.h"

#include <QIODevice>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <optional>

using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

// Smart messaging's text is ISO 8859-1; nothing where a character is not.
std::optional<std::string> latin1Of(const QString &text)
{
    std::string bytes;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return std::nullopt;
        bytes += static_cast<char>(c.unicode());
    }
    return bytes;
}

} // namespace

QString LogoImageWriter::describedText(const QString &key) const
{
    for (const QString &pair : description.split(QStringLiteral("\n\n"))) {
        const qsizetype colon = pair.indexOf(QLatin1Char(':'));
        if (colon > 0 && pair.left(colon).trimmed() == key)
            return pair.mid(colon + 1).trimmed();
    }
    return {};
}

bool LogoImageWriter::write(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    lumetta::Picture picture{format, lumetta::writtenKind(format), argb.width(), argb.height(), 1};
    picture.cells.reserve(picture.cellsPerFrame());
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            picture.cells.push_back(
                lumetta::cellOfColour(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(row[x])));
    }
    const auto text = [&](const char *key) {
        const QString given = describedText(QLatin1String(key));
        return given.isEmpty() ? image.text(QLatin1String(key)) : given;
    };
    if (format == PictureFormat::Nlm) {
        const QString kind = subType.isEmpty() ? text("Kind") : QString::fromLatin1(subType);
        if (!kind.isEmpty()) {
            const std::optional<PictureKind> named = lumetta::kindOfWords(kind.toStdString());
            if (!named) {
                qWarning(
                    "%s",
                    lumetta::sentence("tipo sconosciuto: \"%1$s\"", {kind.toStdString()}).c_str());
                return false;
            }
            picture.kind = *named;
        }
    }
    picture.networkCode = text("NetworkCode").toStdString();
    const std::optional<std::string> latin1 = latin1Of(text("Text"));
    if (!latin1) {
        qWarning("%s", lumetta::translated("il testo ha caratteri fuori da ISO 8859-1"));
        return false;
    }
    picture.text = *latin1;

    const auto written = lumetta::writePicture(picture, format);
    if (const lumetta::WriteFailure *failure = std::get_if<lumetta::WriteFailure>(&written)) {
        qWarning("%s", lumetta::writeFailureReason(*failure, picture, format).c_str());
        return false;
    }
    const std::string &bytes = std::get<std::string>(written);
    return device()->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

QVariant LogoImageWriter::option(ImageOption option) const
{
    if (option == SubType)
        return subType;
    if (option == SupportedSubTypes && format == PictureFormat::Nlm) {
        QList<QByteArray> kinds;
        for (const lumetta::KindWords &stated : lumetta::statedKinds())
            kinds.append(
                QByteArray(stated.text.data(), static_cast<qsizetype>(stated.text.size())));
        return QVariant::fromValue(kinds);
    }
    return {};
}

void LogoImageWriter::setOption(ImageOption option, const QVariant &value)
{
    if (option == SubType)
        subType = value.toByteArray();
    else if (option == Description)
        description = value.toString();
}

bool LogoImageWriter::supportsOption(ImageOption option) const
{
    return option == Description ||
           (format == PictureFormat::Nlm && (option == SubType || option == SupportedSubTypes));
}
