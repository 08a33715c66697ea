#include "NameOrder.h"

#include "AsciiFold.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lumetta {

bool nameLess(std::string_view a, std::string_view b)
{
    // The names of one folder often share a long start ("file000123"):
    // equal bytes are equal folded, so they are passed over eight at a time,
    // and only where the bytes differ is the case folded.
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < common) {
        while (i + 8 <= common && std::memcmp(a.data() + i, b.data() + i, 8) == 0)
            i += 8;
        while (i < common && a[i] == b[i])
            ++i;
        if (i == common)
            break;
        const char x = asciiFolded(a[i]);
        const char y = asciiFolded(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        ++i;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

namespace {

// The start that every name shares, case ignored.
std::size_t sharedStart(const std::vector<std::string> &names)
{
    const std::string &first = names.front();
    std::size_t shared = first.size();
    for (const std::string &name : names) {
        const std::size_t limit = std::min(shared, name.size());
        std::size_t i = 0;
        while (i < limit && asciiFolded(name[i]) == asciiFolded(first[i]))
            ++i;
        shared = i;
    }
    return shared;
}

} // namespace

void sortNames(std::vector<std::string> &names)
{
    if (names.size() < 2)
        return;
    // Past the start they share, the next eight folded bytes as one number
    // order most pairs of a folder's names in one comparison, and sorting
    // these keys moves far less than sorting the strings. A name that ends
    // inside the eight is padded with zero bytes, below any byte of a name,
    // so the shorter comes first as in nameLess; equal keys leave it to
    // nameLess.
    const std::size_t shared = sharedStart(names);
    struct Key
    {
        std::uint64_t bytes;
        std::size_t index;
    };
    std::vector<Key> keys(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string &name = names[i];
        std::uint64_t bytes = 0;
        for (std::size_t at = shared; at < shared + 8; ++at)
            bytes = bytes << 8 |
                    (at < name.size() ? static_cast<unsigned char>(asciiFolded(name[at])) : 0U);
        keys[i] = {bytes, i};
    }
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.bytes != b.bytes)
            return a.bytes < b.bytes;
        return nameLess(names[a.index], names[b.index]);
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const Key &key : keys)
        sorted.push_back(std::move(names[key.index]));
    names = std::move(sorted);
}

} // namespace lumetta
