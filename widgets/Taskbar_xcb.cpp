#include "Taskbar.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_intern_atom_cookie_t askAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t answer(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

} // namespace

void keepOutOfTaskbar(QWidget *window)
{
    // Offscreen and Wayland have no such hint (offscreen may offer an X11
    // interface without a connection).
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Both asked before either answer is awaited: one wait for the server.
    const xcb_intern_atom_cookie_t stateAsked = askAtom(connection, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skipAsked = askAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t state = answer(connection, stateAsked);
    const xcb_atom_t skipTaskbar = answer(connection, skipAsked);
    // The window is not mapped yet, so the state is read by the window
    // manager when it maps it (a mapped window would need a client message).
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->winId()), state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(connection);
}
