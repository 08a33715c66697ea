#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace lumetta {

// Who may wait on which mount: at most a fixed number of holders on each
// mount, so that a mount that hangs holds no more than that, while the others
// take slots of their own. An asker (one who makes requests, the newest of
// which alone counts) waits for at most one mount at a time; askers waiting
// on a full mount get its slots in the order they came.
template <typename Asker> class MountSlots
{
public:
    explicit MountSlots(std::size_t perMount) : perMount(perMount) {}

    // True when mount had a slot free, now held for asker. Otherwise asker
    // waits for mount, keeping its turn when it waited there already. Either
    // way it waits nowhere else: what it asked before is no longer wanted.
    bool take(const std::string &mount, const Asker &asker)
    {
        Slots &onMount = byMount[mount];
        const bool waitsHere = std::find(onMount.waiting.begin(), onMount.waiting.end(), asker) !=
                               onMount.waiting.end();
        for (auto &[other, otherSlots] : byMount)
            if (other != mount)
                std::erase(otherSlots.waiting, asker);
        if (onMount.held < perMount) {
            ++onMount.held;
            return true;
        }
        if (!waitsHere)
            onMount.waiting.push_back(asker);
        return false;
    }

    // A holder is done with its slot on mount: the asker that has waited
    // longest for mount, which holds the slot now, or nothing, and the slot
    // is free.
    std::optional<Asker> release(const std::string &mount)
    {
        const auto found = byMount.find(mount);
        if (found == byMount.end())
            return std::nullopt;
        Slots &onMount = found->second;
        if (!onMount.waiting.empty()) {
            const Asker next = onMount.waiting.front();
            onMount.waiting.pop_front();
            return next;
        }
        if (--onMount.held == 0)
            byMount.erase(found);
        return std::nullopt;
    }

    // asker waits for nothing any more.
    void withdraw(const Asker &asker)
    {
        for (auto &[mount, onMount] : byMount)
            std::erase(onMount.waiting, asker);
    }

private:
    struct Slots
    {
        std::size_t held = 0;
        std::deque<Asker> waiting;
    };

    std::size_t perMount;
    std::map<std::string, Slots> byMount;
};

} // namespace lumetta
