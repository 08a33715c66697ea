#include "Taskbar.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The two atoms of the hint, asked once for the connection they belong to:
// asked ahead, their answers wait in the connection until the window is
// shown; answered once, they are kept.
struct HintAtoms
{
    xcb_connection_t *connection = nullptr;
    xcb_intern_atom_cookie_t stateAsked{};
    xcb_intern_atom_cookie_t skipAsked{};
    bool answered = false;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
};

HintAtoms atoms;

xcb_connection_t *x11Connection()
{
    // Offscreen and Wayland have no such hint (offscreen may offer an X11
    // interface without a connection).
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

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

// Both asked before either answer is awaited: one wait for the server at
// most, none when asked ahead.
void ask(xcb_connection_t *connection)
{
    if (atoms.connection == connection)
        return;
    atoms = HintAtoms{connection, askAtom(connection, "_NET_WM_STATE"),
                      askAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR")};
    xcb_flush(connection);
}

} // namespace

void prepareTaskbarHint()
{
    if (xcb_connection_t *connection = x11Connection())
        ask(connection);
}

void keepOutOfTaskbar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    ask(connection);
    if (!atoms.answered) {
        atoms.state = answer(connection, atoms.stateAsked);
        atoms.skipTaskbar = answer(connection, atoms.skipAsked);
        atoms.answered = true;
    }
    // The window is not mapped yet, so the state is read by the window
    // manager when it maps it (a mapped window would need a client message).
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->winId()), atoms.state, XCB_ATOM_ATOM, 32,
                        1, &atoms.skipTaskbar);
    xcb_flush(connection);
}
