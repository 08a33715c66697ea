#include "LogoImagePlugin.h"

#include "LogoImageHandler.h"
#include "LogoImageWriter.h"
#include "PictureFormats.h"
#include "Translation.h"

#include <QIODevice>

namespace {

// Qt names a format by the key it lists in LogoImagePlugin.json, the
// format table's.
std::optional<lumetta::PictureFormat> formatOfKey(const QByteArray &key)
{
    return lumetta::formatOfKey(
        std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
}

} // namespace

QImageIOPlugin::Capabilities LogoImagePlugin::capabilities(QIODevice *device,
                                                           const QByteArray &format) const
{
    if (!format.isEmpty())
        return formatOfKey(format) ? CanRead | CanWrite : Capabilities();
    return LogoImageHandler::formatByContent(device) ? CanRead : Capabilities();
}

QImageIOHandler *LogoImagePlugin::create(QIODevice *device, const QByteArray &format) const
{
    // The host program's own catalogues are not ours.
    lumetta::bindModuleCatalogue(reinterpret_cast<const void *>(&formatOfKey),
                                 LUMETTA_LOCALE_FROM_HERE);
    // QImageWriter opens its device for writing only, and names the format.
    if (device != nullptr && device->isWritable() && !device->isReadable() && formatOfKey(format)) {
        auto *writer = new LogoImageWriter(*formatOfKey(format));
        writer->setDevice(device);
        writer->setFormat(format);
        return writer;
    }
    auto *handler = new LogoImageHandler(formatOfKey(format));
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
