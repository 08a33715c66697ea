#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

// A connection of the test's own to the X server of $DISPLAY, to read back
// what a program has set on its windows.
class X11Connection
{
public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    bool ok() const { return connection != nullptr; }

    // The windows the window manager manages, in _NET_CLIENT_LIST.
    std::vector<xcb_window_t> clientWindows();
    // A property of 32-bit items (CARDINAL, WINDOW, WM_SIZE_HINTS,
    // _MOTIF_WM_HINTS...); empty when the window has none.
    std::vector<std::uint32_t> values(xcb_window_t window, const char *property);
    // A property of atoms, by their names.
    std::vector<std::string> atomNames(xcb_window_t window, const char *property);
    // A text property such as _NET_WM_NAME, as its bytes.
    std::string text(xcb_window_t window, const char *property);
    // The windows directly on the screen that it shows now, the window
    // manager's frames and the unmanaged ones (tooltips, menus) alike, each
    // where it lies.
    std::vector<std::pair<xcb_window_t, QRect>> viewableTopLevels();
    // Where the window's top-left corner lies on the screen.
    QPoint origin(xcb_window_t window);
    // Asks the window to close, as the window manager's close box does.
    void requestClose(xcb_window_t window);

private:
    xcb_atom_t atom(const char *name);
    std::string nameOf(xcb_atom_t atom);
    std::vector<std::uint8_t> property(xcb_window_t window, const char *name, int format);

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
};
