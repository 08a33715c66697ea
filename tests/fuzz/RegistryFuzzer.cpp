// Whatever a registry query may hand back (return codes, value type, data,
// reported data size) through GetKeyValue and StartSysInfo, over an in-memory
// registry. A read past the value buffer, a key left open or closed twice, a
// text that is not the value's bytes, or a StartSysInfo that does other than
// start one program or show one message, or starts or probes a name that is
// not absolute, is a finding.

#include "FuzzCheck.h"
#include "MemoryFileProbe.h"
#include "MemoryRegistry.h"
#include "RecordingMessageSink.h"
#include "RecordingStarter.h"
#include "SysInfoLauncher.h"

#include <cctype>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

struct Lookup
{
    const char *key;
    const char *name;
};

constexpr Lookup kToolPath{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"};
constexpr Lookup kToolFolder{"SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"};

long errorCode(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return lumetta::kErrorFileNotFound;
    case 1:
        return lumetta::kErrorAccessDenied;
    case 2:
        return lumetta::kErrorMoreData;
    default:
        return input.ConsumeIntegral<long>();
    }
}

// What the registry holds for one lookup, as the input tells: no key, a key
// that refuses to open, no value, a query that fails, or a value.
struct Entry
{
    bool hasValue = false;
    std::uint32_t type = 0;
    std::vector<unsigned char> data;
    std::optional<std::uint32_t> reportedSize;
};

Entry describe(MemoryRegistry &registry, const Lookup &lookup, FuzzedDataProvider &input)
{
    Entry entry;
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return entry;
    case 1:
        registry.refuseOpen(lumetta::kHkeyLocalMachine, lookup.key, errorCode(input));
        return entry;
    case 2:
        registry.addKey(lumetta::kHkeyLocalMachine, lookup.key);
        return entry;
    case 3:
        registry.setValue(lumetta::kHkeyLocalMachine, lookup.key, lookup.name, lumetta::kRegSz, {})
            .queryResult = errorCode(input);
        return entry;
    default:
        break;
    }
    entry.hasValue = true;
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        entry.type = lumetta::kRegSz;
        break;
    case 1:
        entry.type = lumetta::kRegDword;
        break;
    case 2:
        entry.type = lumetta::kRegBinary;
        break;
    default:
        entry.type = input.ConsumeIntegral<std::uint32_t>();
    }
    if (input.ConsumeBool())
        entry.reportedSize = input.ConsumeIntegralInRange<std::uint32_t>(0, 2 * 1024 + 1);
    const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 2 * 1024 + 1);
    entry.data = input.ConsumeBytes<unsigned char>(length);
    MemoryRegistry::Value &value = registry.setValue(lumetta::kHkeyLocalMachine, lookup.key,
                                                     lookup.name, entry.type, entry.data);
    value.reportedSize = entry.reportedSize;
    return entry;
}

bool isHexText(const std::string &text)
{
    if (text.size() < 3 || text.compare(0, 2, "&H") != 0)
        return false;
    return text.find_first_not_of("0123456789ABCDEF", 2) == std::string::npos;
}

// Not resolved against the current drive or folder: a drive letter, a colon
// and a separator, or the two separators of a share.
bool fromNoCurrentFolder(const std::string &name)
{
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return separator(name[2]);
    return name.size() >= 2 && separator(name[0]) && separator(name[1]);
}

// GetKeyValue on one lookup, checked against what the registry holds.
std::string lookUp(MemoryRegistry &registry, const Lookup &lookup, const Entry &entry)
{
    const std::string before = "unchanged";
    std::string KeyVal = before;
    const bool found =
        lumetta::GetKeyValue(registry, lumetta::kHkeyLocalMachine, lookup.key, lookup.name, KeyVal);
    check(registry.openCount() == 0, "a key was left open");
    check(registry.strayCloses.empty(), "a key was closed that was not open");
    if (!found) {
        check(KeyVal.empty(), "a failed lookup left text in KeyVal");
        return KeyVal;
    }
    check(entry.hasValue, "a lookup succeeded without a value");
    const std::uint32_t size =
        entry.reportedSize.value_or(static_cast<std::uint32_t>(entry.data.size()));
    check(size > 0 && size <= lumetta::kValueBufferSize,
          "a lookup succeeded with a size the buffer cannot hold");
    check(entry.data.size() <= lumetta::kValueBufferSize,
          "a value larger than the buffer was read");
    if (entry.type == lumetta::kRegSz) {
        // The buffer as the query left it: the value's bytes over zeros.
        std::string buffer(lumetta::kValueBufferSize, '\0');
        std::copy(entry.data.begin(), entry.data.end(), buffer.begin());
        std::string text = buffer.substr(0, size);
        if (text.back() == '\0')
            text.pop_back();
        check(KeyVal == text, "a text value was not read as its bytes");
    } else if (entry.type == lumetta::kRegDword) {
        check(isHexText(KeyVal), "a number was not read as hexadecimal text");
    } else {
        check(KeyVal == before, "a value of another type changed KeyVal");
    }
    return KeyVal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    MemoryRegistry registry;
    const Entry path = describe(registry, kToolPath, input);
    const Entry folder = describe(registry, kToolFolder, input);
    const std::string pathText = lookUp(registry, kToolPath, path);
    const std::string folderText = lookUp(registry, kToolFolder, folder);

    RecordingStarter starter;
    MemoryFileProbe probe;
    RecordingMessageSink messages;
    if (input.ConsumeBool())
        starter.installed = {pathText, folderText + "\\MSINFO32.EXE"};
    if (input.ConsumeBool())
        probe.files = {folderText + "\\MSINFO32.EXE"};
    lumetta::SysInfoLauncher(registry, starter, probe, messages).StartSysInfo();
    check(registry.openCount() == 0, "StartSysInfo left a key open");
    check(starter.asked.size() <= 1, "StartSysInfo tried to start more than one program");
    for (const std::string &program : starter.asked)
        check(fromNoCurrentFolder(program), "StartSysInfo started a name that is not absolute");
    for (const std::string &file : probe.asked)
        check(fromNoCurrentFolder(file), "StartSysInfo probed a name that is not absolute");
    check(starter.started.size() + messages.shown.size() == 1,
          "StartSysInfo neither started the tool nor showed one message");
    return 0;
}
