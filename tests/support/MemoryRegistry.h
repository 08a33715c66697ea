#pragma once

#include "Registry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// An in-memory registry: keys below roots, holding typed values as raw bytes.
// Opens and queries can be made to fail with a chosen code, and every key
// handed out is tracked, so a key left open is caught.
class MemoryRegistry : public lumetta::Registry
{
public:
    struct Value
    {
        std::uint32_t type = lumetta::kRegSz;
        std::vector<unsigned char> data;
        // A failing query returns this code instead of the data.
        long queryResult = lumetta::kErrorSuccess;
        // A succeeding query reports this size instead of the data's.
        std::optional<std::uint32_t> reportedSize;
    };

    void addKey(std::uint32_t root, const std::string &key) { keys[{root, key}]; }

    Value &setValue(std::uint32_t root, const std::string &key, const std::string &name,
                    std::uint32_t type, std::vector<unsigned char> data)
    {
        Value &value = keys[{root, key}].values[name];
        value = Value{type, std::move(data), lumetta::kErrorSuccess, std::nullopt};
        return value;
    }

    // A REG_SZ, stored with its terminating NUL unless told otherwise.
    Value &setText(std::uint32_t root, const std::string &key, const std::string &name,
                   const std::string &text, bool terminated = true)
    {
        std::vector<unsigned char> data(text.begin(), text.end());
        if (terminated)
            data.push_back(0);
        return setValue(root, key, name, lumetta::kRegSz, std::move(data));
    }

    // A REG_DWORD, little-endian as Windows stores it.
    Value &setDword(std::uint32_t root, const std::string &key, const std::string &name,
                    std::uint32_t number)
    {
        std::vector<unsigned char> data(4);
        for (std::size_t i = 0; i < 4; ++i)
            data[i] = static_cast<unsigned char>(number >> (8 * i));
        return setValue(root, key, name, lumetta::kRegDword, std::move(data));
    }

    // Opening this key fails with code, as a key without the right access does.
    void refuseOpen(std::uint32_t root, const std::string &key, long code)
    {
        keys[{root, key}].openResult = code;
    }

    long openKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                 lumetta::RegistryKey &key) override
    {
        accessRequested.push_back(access);
        const auto found = keys.find({root, subKey});
        if (found == keys.end())
            return lumetta::kErrorFileNotFound;
        if (found->second.openResult != lumetta::kErrorSuccess)
            return found->second.openResult;
        key = nextHandle++;
        open[key] = &found->second;
        return lumetta::kErrorSuccess;
    }

    long queryValue(lumetta::RegistryKey key, const std::string &valueName, std::uint32_t &type,
                    unsigned char *data, std::uint32_t &dataSize) override
    {
        const auto handle = open.find(key);
        if (handle == open.end())
            return lumetta::kErrorInvalidHandle;
        const auto found = handle->second->values.find(valueName);
        if (found == handle->second->values.end())
            return lumetta::kErrorFileNotFound;
        const Value &value = found->second;
        if (value.queryResult != lumetta::kErrorSuccess)
            return value.queryResult;
        type = value.type;
        const auto size = static_cast<std::uint32_t>(value.data.size());
        if (data && size > dataSize) {
            dataSize = size;
            return lumetta::kErrorMoreData;
        }
        if (data)
            std::memcpy(data, value.data.data(), size);
        dataSize = value.reportedSize.value_or(size);
        return lumetta::kErrorSuccess;
    }

    long closeKey(lumetta::RegistryKey key) override
    {
        if (open.erase(key) == 0) {
            strayCloses.push_back(key);
            return lumetta::kErrorInvalidHandle;
        }
        closed.insert(key);
        return lumetta::kErrorSuccess;
    }

    // Keys opened and not closed yet.
    std::size_t openCount() const { return open.size(); }
    // Every key that was opened and then closed, once each.
    const std::set<lumetta::RegistryKey> &closedKeys() const { return closed; }
    // The access mask of every openKey call, in order.
    std::vector<std::uint32_t> accessRequested;
    // Handles closed that were not open: a double close, or a close of a key
    // whose open failed.
    std::vector<lumetta::RegistryKey> strayCloses;

private:
    struct Key
    {
        std::map<std::string, Value> values;
        long openResult = lumetta::kErrorSuccess;
    };

    std::map<std::pair<std::uint32_t, std::string>, Key> keys;
    std::map<lumetta::RegistryKey, Key *> open;
    std::set<lumetta::RegistryKey> closed;
    lumetta::RegistryKey nextHandle = 0x100;
};
