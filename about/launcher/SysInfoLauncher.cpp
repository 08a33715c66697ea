#include "SysInfoLauncher.h"

#include <array>
#include <string_view>

namespace lumetta {
namespace {

constexpr const char *kUnavailable =
    "Le informazioni sul sistema non sono attualmente disponibili.";

// Closes an opened key on every way out, a throwing backend included.
class OpenKey
{
public:
    OpenKey(Registry &registry, RegistryKey key) : registry(registry), key(key) {}
    ~OpenKey() { registry.closeKey(key); }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;

private:
    Registry &registry;
    RegistryKey key;
};

// The bytes from the last to the first, so the little-endian number reads as
// written; leading zeros dropped.
std::string hexText(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        const auto byte = static_cast<unsigned char>(*it);
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    const std::size_t first = hex.find_first_not_of('0');
    return "&H" + (first == std::string::npos ? std::string("0") : hex.substr(first));
}

} // namespace

bool GetKeyValue(Registry &registry, std::uint32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal)
{
    RegistryKey key = 0;
    if (registry.openKey(KeyRoot, KeyName, kKeyRead, key) != kErrorSuccess) {
        KeyVal.clear();
        return false;
    }
    const OpenKey opened(registry, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = buffer.size();
    // An empty value names nothing and counts as missing; a size beyond the
    // buffer is a backend's lie that must not be read past.
    if (registry.queryValue(key, SubKeyRef, type, buffer.data(), size) != kErrorSuccess ||
        size == 0 || size > buffer.size()) {
        KeyVal.clear();
        return false;
    }

    std::string text(reinterpret_cast<const char *>(buffer.data()), size);
    if (text.back() == '\0')
        text.pop_back();
    if (type == kRegSz)
        KeyVal = text;
    else if (type == kRegDword)
        KeyVal = hexText(text);
    return true;
}

SysInfoLauncher::SysInfoLauncher(Registry &registry, ProgramStarter &starter, FileProbe &probe,
                                 MessageSink &messages)
    : registry(registry), starter(starter), probe(probe), messages(messages)
{
}

void SysInfoLauncher::StartSysInfo()
{
    try {
        if (startTool())
            return;
    } catch (...) {
        // Whatever went wrong, the user gets the one message below.
    }
    messages.show(kUnavailable);
}

bool SysInfoLauncher::startTool()
{
    std::string path;
    // The full file name, started as it is.
    if (GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                    "PATH", path))
        return starter.start(path);
    // The tool's directory: only a file that is there is started.
    if (!GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                     "MSINFO", path))
        return false;
    path += "\\MSINFO32.EXE";
    return probe.exists(path) && starter.start(path);
}

} // namespace lumetta
