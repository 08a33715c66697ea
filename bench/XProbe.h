#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace lumetta::bench {

// The benchmark's own connection to the X server, as a person's keyboard and
// eye: it types through XTEST and reads back what a window shows. Used from
// one thread at a time, and never Qt's connection, so it sees only what
// Qt has really sent to the server.
class XProbe
{
public:
    using Clock = std::chrono::steady_clock;

    struct Area
    {
        std::uint32_t window;
        int x;
        int y;
        int width;
        int height;
    };

    explicit XProbe(const std::string &display);
    ~XProbe();
    XProbe(const XProbe &) = delete;
    XProbe &operator=(const XProbe &) = delete;

    // Empty when the connection and the XTEST and DAMAGE extensions are there.
    const std::string &error() const { return problem; }

    // The key that gives this keysym, 0 when the keyboard has none.
    std::uint8_t keycodeOf(std::uint32_t keysym);
    void focus(std::uint32_t window);
    // A press and a release, sent at once.
    void tap(std::uint8_t keycode);

    // From now on every change of the window's pixels is reported.
    void watch(std::uint32_t window);
    // Waits until the watched window's pixels change or the deadline passes;
    // false at the deadline.
    bool waitForChange(Clock::time_point deadline);

    // The area's pixels as 0xRRGGBB, row by row.
    std::vector<std::uint32_t> pixels(const Area &area);

private:
    bool roundTrip();

    xcb_connection_t *connection = nullptr;
    std::uint8_t damageEvent = 0;
    std::uint32_t damage = 0;
    std::string problem;
};

} // namespace lumetta::bench
