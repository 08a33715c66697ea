#include "LogoImagePlugin.h"

#include "LogoImageHandler.h"
#include "PictureFormats.h"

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
        return formatOfKey(format) ? CanRead : Capabilities();
    return LogoImageHandler::formatByContent(device) ? CanRead : Capabilities();
}

QImageIOHandler *LogoImagePlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new LogoImageHandler(formatOfKey(format));
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
