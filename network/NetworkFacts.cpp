#include "NetworkFacts.h"

#include "Translation.h"

namespace lumetta {
namespace {

template <typename Items, typename Shown>
std::string listed(const Items &items, std::size_t from, Shown shown)
{
    std::string list;
    for (std::size_t i = from; i < items.size(); ++i) {
        if (i > from)
            list += ", ";
        list += shown(items[i]);
    }
    return list;
}

} // namespace

std::string NetworkFacts::namesText() const
{
    if (names.size() <= 1)
        return names.empty() ? std::string() : names[0];
    // TRANSLATORS: a network's main provider, then the others on it.
    return sentence("%1$s (anche %2$s)",
                    {names[0], listed(names, 1, [](const std::string &name) { return name; })});
}

std::string NetworkFacts::countriesText() const
{
    return listed(countries, 0, [](const NetworkCountry &country) { return country.shown(); });
}

} // namespace lumetta
