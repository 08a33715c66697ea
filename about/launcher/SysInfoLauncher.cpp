#include "SysInfoLauncher.h"

#include "Translation.h"

#include <array>
#include <string_view>

namespace lumetta {
namespace {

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

// Whether Windows takes the name as it stands, whatever the current drive and
// folder: "C:\..." or "\\server\share...", either slash counting as a
// separator as it does there. "C:x", "\x" and "x" all depend on them.
bool isAbsolute(std::string_view name)
{
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.size() >= 3 && letter(name[0]) && name[1] == ':' && separator(name[2]))
        return true;
    if (name.size() < 2 || !separator(name[0]) || !separator(name[1]))
        return false;
    // After the two separators: a server name, a separator, a share name.
    const std::string_view unc = name.substr(2);
    const std::size_t end = unc.find_first_of("\\/");
    return end != 0 && end != std::string_view::npos && end + 1 < unc.size() &&
           !separator(unc[end + 1]);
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
    messages.show(translated("Le informazioni sul sistema non sono attualmente disponibili."));
}

bool SysInfoLauncher::startTool()
{
    // The full file name, started as it is. A name that is not absolute would
    // be looked for in the current folder, where anyone may have put a program
    // of that name: it counts as missing.
    std::string path;
    if (GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                    "PATH", path) &&
        isAbsolute(path))
        return starter.start(path);
    // The tool's directory, only when absolute: an empty one would name the
    // root of the current drive. Only a file that is there is started.
    std::string folder;
    if (!GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                     "MSINFO", folder) ||
        !isAbsolute(folder))
        return false;
    const std::string tool = folder + "\\MSINFO32.EXE";
    return probe.exists(tool) && starter.start(tool);
}

} // namespace lumetta
