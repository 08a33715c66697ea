#pragma once

#include "XProbe.h"

class Form1;

namespace lumetta::bench {

// What a person sees of Form1's Picture1, read from the X server on the
// probe's own connection: which of the indexed logos it shows whole.
class Eye
{
public:
    using Clock = XProbe::Clock;

    // Takes the picture's place in the window, the zoom and the colours
    // from the form as it is now.
    Eye(XProbe &probe, Form1 &form);

    // The logo shown in full now, -1 when none.
    int shown();

    // Waits until logo index is shown, looking again at every change of the
    // window; each logo seen on the way goes to seen(). False at the
    // deadline, where an index of -1 always ends.
    template <typename Seen> bool awaitLogo(int index, Clock::time_point deadline, Seen seen)
    {
        for (;;) {
            const int now = shown();
            if (now >= 0)
                seen(now);
            if (now >= 0 && now == index)
                return true;
            if (!probe.waitForChange(deadline))
                return false;
        }
    }

private:
    XProbe &probe;
    XProbe::Area area{};
    int zoom = 0;
    std::uint32_t set = 0;
    std::uint32_t clear = 0;
};

} // namespace lumetta::bench
