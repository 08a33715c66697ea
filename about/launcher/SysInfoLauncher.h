#pragma once

#include "FileProbe.h"
#include "MessageSink.h"
#include "ProgramStarter.h"
#include "Registry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumetta {

inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002;
// Read access only: the tool must be found by users who may not change the keys.
inline constexpr std::uint32_t kKeyRead = 0x20019;
// A value longer than this cannot be read.
inline constexpr std::size_t kValueBufferSize = 1024;

// Reads the value SubKeyRef of key KeyName below KeyRoot into KeyVal as text:
// a REG_SZ as it is, without its terminating NUL; a REG_DWORD as "&H" and
// its hexadecimal digits; any other type leaves KeyVal unchanged. A missing
// key or value, an empty value or one longer than the buffer returns false
// with KeyVal empty. The key is always closed again.
bool GetKeyValue(Registry &registry, std::uint32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal);

// Finds the system information tool through the registry and starts it, only
// ever by an absolute name, or tells the user, once, that it is not available.
class SysInfoLauncher
{
public:
    SysInfoLauncher(Registry &registry, ProgramStarter &starter, FileProbe &probe,
                    MessageSink &messages);

    void StartSysInfo();

private:
    bool startTool();

    Registry &registry;
    ProgramStarter &starter;
    FileProbe &probe;
    MessageSink &messages;
};

} // namespace lumetta
