#pragma once

#include "Failure.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumetta {

enum class EntryType
{
    Directory,
    Regular,
    Other,
    // The listing does not tell (a link, or a file system without entry
    // types): lookUp() finds out, at the price of one more system call.
    Unknown,
};

struct DirectoryEntry
{
    // The name's bytes as the system gives them, never re-encoded; valid
    // until the reader's next call, so that names left out cost no copy.
    std::string_view name;
    EntryType type = EntryType::Unknown;
    // A dot file, or one the system marks hidden.
    bool hidden = false;
};

// Reads the entries of one directory, one at a time, in the system's order.
class DirectoryReader
{
public:
    explicit DirectoryReader(const std::string &directory);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader &) = delete;
    DirectoryReader &operator=(const DirectoryReader &) = delete;

    bool ok() const { return !problem; }
    // Only when !ok().
    const Failure &failure() const { return *problem; }

    // The next entry other than "." and ".."; false at the end or on a
    // failure (then !ok()).
    bool next(DirectoryEntry &entry);

    // What the named entry is, links followed.
    EntryType lookUp(const std::string &name);

private:
    struct Native;
    void fail(SystemError error);

    std::string directory;
    std::unique_ptr<Native> native;
    std::optional<Failure> problem;
};

} // namespace lumetta
