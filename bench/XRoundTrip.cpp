#include "XRoundTrip.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace lumetta::bench {

void roundTripToXServer()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace lumetta::bench
