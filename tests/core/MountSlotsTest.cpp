#include "MountSlots.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// One call on the slots and what it must give: take() whether the slot was
// had, release() who is handed it (0 for nobody).
struct Step
{
    enum
    {
        Take,
        Release,
        Withdraw,
    } call;
    std::string mount;
    int asker;
    int expected;
};

Step take(const std::string &mount, int asker, bool had)
{
    return {Step::Take, mount, asker, had};
}
Step release(const std::string &mount, int handedTo)
{
    return {Step::Release, mount, 0, handedTo};
}
Step withdraw(int asker)
{
    return {Step::Withdraw, {}, asker, 0};
}

// Four askers hold the four slots of mount.
std::vector<Step> full(const std::string &mount)
{
    return {take(mount, 1, true), take(mount, 2, true), take(mount, 3, true), take(mount, 4, true)};
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(MountSlots, FourWaitOnAMountAndTheNewestOfEachAskerGetsTheNextFreeSlot)
{
    struct Case
    {
        const char *what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a fifth waits while the four hold their slots",
         full("/mnt/nfs") + std::vector{take("/mnt/nfs", 5, false), take("/mnt/nfs", 6, false)}},
        {"other mounts start at once while one is full",
         full("/mnt/nfs") +
             std::vector{take("/", 5, true), take("/tmp", 6, true), take("/", 7, true)}},
        {"the slots go to the waiting in the order they came, then come free",
         full("/mnt/nfs") + std::vector{take("/mnt/nfs", 5, false), take("/mnt/nfs", 6, false),
                                        release("/mnt/nfs", 5), release("/mnt/nfs", 6),
                                        release("/mnt/nfs", 0), take("/mnt/nfs", 7, true),
                                        take("/mnt/nfs", 8, false)}},
        {"an asker asking again on the full mount keeps its one turn",
         full("/mnt/nfs") + std::vector{take("/mnt/nfs", 5, false), take("/mnt/nfs", 6, false),
                                        take("/mnt/nfs", 5, false), release("/mnt/nfs", 5),
                                        release("/mnt/nfs", 6), release("/mnt/nfs", 0)}},
        {"an asker asking on another mount no longer waits on the first",
         full("/mnt/nfs") + std::vector{take("/mnt/nfs", 5, false), take("/", 5, true),
                                        release("/mnt/nfs", 0), take("/mnt/nfs", 6, true),
                                        take("/mnt/nfs", 7, false)}},
        {"an asker waiting on two full mounts in turn waits only on the last",
         full("/a") + full("/b") +
             std::vector{take("/a", 5, false), take("/b", 5, false), release("/a", 0),
                         release("/b", 5)}},
        {"a withdrawn asker is handed nothing",
         full("/mnt/nfs") + std::vector{take("/mnt/nfs", 5, false), take("/mnt/nfs", 6, false),
                                        withdraw(5), release("/mnt/nfs", 6),
                                        release("/mnt/nfs", 0)}},
        {"a slot handed to a waiter is still held",
         full("/mnt/nfs") + std::vector{take("/mnt/nfs", 5, false), release("/mnt/nfs", 5),
                                        take("/mnt/nfs", 6, false)}},
        {"every slot given back makes room for one more",
         full("/mnt/nfs") + std::vector{release("/mnt/nfs", 0), release("/mnt/nfs", 0),
                                        take("/mnt/nfs", 5, true), take("/mnt/nfs", 6, true),
                                        take("/mnt/nfs", 7, false)}},
        {"work on no one mount has a bound of its own",
         full("") + std::vector{take("", 5, false), take("/", 6, true)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        lumetta::MountSlots<int> slots(4);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step &s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            switch (s.call) {
            case Step::Take:
                EXPECT_EQ(slots.take(s.mount, s.asker), s.expected != 0);
                break;
            case Step::Release:
                EXPECT_EQ(slots.release(s.mount).value_or(0), s.expected);
                break;
            case Step::Withdraw:
                slots.withdraw(s.asker);
                break;
            }
        }
    }
}
