#include "LogoImagePlugin.h"

#include "FormatKeys.h"
#include "LogoImageHandler.h"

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
