#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string_view>

// File and directory names travel through the program as the system's bytes
// and are decoded only to be shown, so a name that is not valid in the
// system's encoding still opens.
inline QString displayName(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
