#pragma once

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

// Keys below HKEY_LOCAL_MACHINE of the registry the test runs against, written
// straight through advapi32 as an installer would leave them. The keys named
// at construction are removed then and again at destruction, so that every
// case starts from the same clean state.
class HklmKeys
{
public:
    explicit HklmKeys(std::vector<std::string> owned) : owned(std::move(owned)) { removeAll(); }
    ~HklmKeys() { removeAll(); }
    HklmKeys(const HklmKeys &) = delete;
    HklmKeys &operator=(const HklmKeys &) = delete;

    void createKey(const std::string &key) { RegCloseKey(create(key)); }

    // Exactly the bytes given, so that a text is stored with its NUL only when
    // the bytes hold one. RegSetValueExA, like NT, counts a NUL that follows a
    // text's bytes even when the size leaves it out: a byte other than NUL
    // after the data keeps the size as given.
    void setValue(const std::string &key, const std::string &name, DWORD type,
                  const std::string &data)
    {
        const std::string guarded = data + '!';
        const HKEY handle = create(key);
        ASSERT_EQ(RegSetValueExA(handle, name.c_str(), 0, type,
                                 reinterpret_cast<const BYTE *>(guarded.data()),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS)
            << key << "\\" << name;
        RegCloseKey(handle);
    }

private:
    HKEY create(const std::string &key)
    {
        HKEY handle = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &handle,
                                  nullptr),
                  ERROR_SUCCESS)
            << key;
        return handle;
    }

    void removeAll()
    {
        for (const std::string &key : owned) {
            const LSTATUS status = RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());
            EXPECT_TRUE(status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND)
                << key << ": " << status;
        }
    }

    std::vector<std::string> owned;
};
