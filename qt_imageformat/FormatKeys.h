#pragma once

#include "Picture.h"

#include <QByteArray>
#include <optional>

// Qt names an image format by the suffix of its files, in lower case: the
// keys of LogoImagePlugin.json, in the same order.

struct FormatKey
{
    const char *key;
    lumetta::PictureFormat format;
};

inline constexpr FormatKey kFormatKeys[] = {
    {"nol", lumetta::PictureFormat::Nol}, {"ngg", lumetta::PictureFormat::Ngg},
    {"nlm", lumetta::PictureFormat::Nlm}, {"nsl", lumetta::PictureFormat::Nsl},
    {"npm", lumetta::PictureFormat::Npm}, {"otb", lumetta::PictureFormat::Otb},
};

inline std::optional<lumetta::PictureFormat> formatOfKey(const QByteArray &key)
{
    for (const FormatKey &known : kFormatKeys)
        if (key == known.key)
            return known.format;
    return std::nullopt;
}

inline QByteArray keyOf(lumetta::PictureFormat format)
{
    for (const FormatKey &known : kFormatKeys)
        if (known.format == format)
            return known.key;
    return {};
}
