// GetKeyValue through the advapi32 backend, against values stored in the
// real registry with exactly the type and data size of each case.
#include "HklmKeys.h"
#include "SysInfoLauncher.h"
#include "WindowsRegistry.h"
#include "WithNul.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char *kTests = "SOFTWARE\\Lumetta tests";
constexpr const char *kKey = "SOFTWARE\\Lumetta tests\\GetKeyValue";

} // namespace

TEST(GetKeyValueWindows, ReadsValuesAsTheRegistryHoldsThem)
{
    struct Case
    {
        const char *what;
        bool keyExists;
        // The value's type and bytes; none: the key holds no such value.
        std::optional<std::pair<DWORD, std::string>> value;
        bool found;
        std::string keyVal;
    };
    const std::string path = "C:\\Programmi\\Info sistema\\msinfo32.exe";
    const std::string a1023(1023, 'a'), a1024(1024, 'a'), a2999(2999, 'a');
    const std::string dword("\x78\x56\x34\x12", 4);
    const Case cases[] = {
        {"text with its NUL", true, {{REG_SZ, withNul(path)}}, true, path},
        {"text without its NUL", true, {{REG_SZ, path}}, true, path},
        {"text of one NUL", true, {{REG_SZ, withNul("")}}, true, ""},
        {"1023 bytes of text and its NUL", true, {{REG_SZ, withNul(a1023)}}, true, a1023},
        {"1024 bytes of text without a NUL", true, {{REG_SZ, a1024}}, true, a1024},
        {"1024 bytes of text and its NUL", true, {{REG_SZ, withNul(a1024)}}, false, ""},
        {"3000 bytes of text", true, {{REG_SZ, withNul(a2999)}}, false, ""},
        {"data size 0", true, {{REG_SZ, ""}}, false, ""},
        {"REG_DWORD", true, {{REG_DWORD, dword}}, true, "&H12345678"},
        {"REG_EXPAND_SZ", true, {{REG_EXPAND_SZ, withNul("%SystemRoot%")}}, true, "unchanged"},
        {"REG_BINARY", true, {{REG_BINARY, "\x01\x02"}}, true, "unchanged"},
        {"no such value", true, std::nullopt, false, ""},
        {"no such key", false, std::nullopt, false, ""},
    };
    for (const Case &c : cases) {
        HklmKeys keys({kTests});
        if (c.keyExists)
            keys.createKey(kKey);
        if (c.value)
            keys.setValue(kKey, "Value", c.value->first, c.value->second);

        lumetta::WindowsRegistry registry;
        std::string keyVal = "unchanged";
        EXPECT_EQ(lumetta::GetKeyValue(registry, lumetta::kHkeyLocalMachine, kKey, "Value", keyVal),
                  c.found)
            << c.what;
        EXPECT_EQ(keyVal, c.keyVal) << c.what;
    }
}
