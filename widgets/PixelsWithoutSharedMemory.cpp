#include "PixelsWithoutSharedMemory.h"

#include <QByteArray>
#include <QtGlobal>

void sendPixelsWithoutSharedMemory()
{
    // With shared memory, Qt waits for the X server to answer before it
    // paints again where it last showed: a round trip per paint, which holds
    // the event loop for milliseconds whenever the server is slow to wake.
    // The windows are small, so sending their pixels costs less than waiting.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}
