#include "XProbe.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace lumetta::bench {
namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

} // namespace

XProbe::XProbe(const std::string &display)
{
    connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        problem = "cannot connect to the X server " + display;
        return;
    }
    const Reply<xcb_test_get_version_reply_t> xtest(
        xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr));
    if (!xtest) {
        problem = "the X server has no XTEST";
        return;
    }
    // The extension must be asked for its version before any other request.
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    const Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    if (!extension || !extension->present || !version) {
        problem = "the X server has no DAMAGE";
        return;
    }
    damageEvent = static_cast<std::uint8_t>(extension->first_event + XCB_DAMAGE_NOTIFY);
}

XProbe::~XProbe()
{
    if (damage != 0)
        xcb_damage_destroy(connection, damage);
    xcb_disconnect(connection);
}

std::uint8_t XProbe::keycodeOf(std::uint32_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (int key = 0; key < count; ++key)
        for (int level = 0; level < perKey; ++level)
            if (syms[key * perKey + level] == keysym)
                return static_cast<std::uint8_t>(setup->min_keycode + key);
    return 0;
}

void XProbe::focus(std::uint32_t window)
{
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    roundTrip();
}

void XProbe::tap(std::uint8_t keycode)
{
    xcb_test_fake_input(connection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}

void XProbe::watch(std::uint32_t window)
{
    if (damage != 0)
        xcb_damage_destroy(connection, damage);
    damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    roundTrip();
}

bool XProbe::waitForChange(Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool changed = (event->response_type & 0x7F) == damageEvent;
            std::free(event);
            if (changed) {
                // Empty again, so that the next change is reported too.
                xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection);
                return true;
            }
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count()) + 1) < 0 && errno != EINTR)
            return false;
    }
}

std::vector<std::uint32_t> XProbe::pixels(const Area &area)
{
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, area.window,
                      static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                      static_cast<std::uint16_t>(area.width),
                      static_cast<std::uint16_t>(area.height), ~0u),
        nullptr));
    const std::size_t count = static_cast<std::size_t>(area.width) * area.height;
    // 24-bit depth comes as 32 bits a pixel, rows without padding.
    if (!image || static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != count * 4)
        return {};
    const auto *data = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(image.get()));
    std::vector<std::uint32_t> values(data, data + count);
    for (std::uint32_t &value : values)
        value &= 0xFFFFFF;
    return values;
}

bool XProbe::roundTrip()
{
    const Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return reply != nullptr;
}

} // namespace lumetta::bench
