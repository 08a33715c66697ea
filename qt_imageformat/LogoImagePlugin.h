#pragma once

#include <QImageIOPlugin>

// Qt's image programs read every picture format the core knows through this
// plug-in; its keys and MIME types are in LogoImagePlugin.json, the format
// table's (PictureFormats.h) in its order.
class LogoImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "LogoImagePlugin.json")

public:
    // Named formats by their key alone (Qt asks with no device to list them);
    // unnamed ones only by a signature, or an over-the-air bitmap by its
    // structure to the byte, so that no other program's file is claimed.
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device,
                            const QByteArray &format = QByteArray()) const override;
};
