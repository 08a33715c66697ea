#include "X11Connection.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

} // namespace

X11Connection::X11Connection()
{
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    connection = c;
    root = screens.data->root;
}

X11Connection::~X11Connection()
{
    if (connection)
        xcb_disconnect(connection);
}

xcb_atom_t X11Connection::atom(const char *name)
{
    const auto reply = own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string X11Connection::nameOf(xcb_atom_t value)
{
    const auto reply =
        own(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, value), nullptr));
    if (!reply)
        return {};
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

std::vector<std::uint8_t> X11Connection::property(xcb_window_t window, const char *name, int format)
{
    // Any type; up to 4096 items, far more than any of those read here.
    const auto reply = own(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    if (!reply || reply->format != format)
        return {};
    const auto *bytes = static_cast<const std::uint8_t *>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

std::vector<std::uint32_t> X11Connection::values(xcb_window_t window, const char *name)
{
    const std::vector<std::uint8_t> bytes = property(window, name, 32);
    std::vector<std::uint32_t> items(bytes.size() / 4);
    // An empty vector's data may be null, which memcpy may not be given.
    if (!items.empty())
        std::memcpy(items.data(), bytes.data(), items.size() * 4);
    return items;
}

std::vector<std::string> X11Connection::atomNames(xcb_window_t window, const char *name)
{
    std::vector<std::string> names;
    for (std::uint32_t value : values(window, name))
        names.push_back(nameOf(value));
    return names;
}

std::string X11Connection::text(xcb_window_t window, const char *name)
{
    const std::vector<std::uint8_t> bytes = property(window, name, 8);
    return {bytes.begin(), bytes.end()};
}

std::vector<xcb_window_t> X11Connection::clientWindows()
{
    const std::vector<std::uint32_t> list = values(root, "_NET_CLIENT_LIST");
    return {list.begin(), list.end()};
}

std::vector<std::pair<xcb_window_t, QRect>> X11Connection::viewableTopLevels()
{
    std::vector<std::pair<xcb_window_t, QRect>> shown;
    const auto tree =
        own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return shown;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = own(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        const auto geometry = own(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr));
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            shown.emplace_back(children[i],
                               QRect(geometry->x, geometry->y, geometry->width, geometry->height));
    }
    return shown;
}

QPoint X11Connection::origin(xcb_window_t window)
{
    const auto reply = own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
}

void X11Connection::requestClose(xcb_window_t window)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}
