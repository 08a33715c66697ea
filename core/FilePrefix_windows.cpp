#include "FilePrefix.h"
#include "SystemError.h"

#include <windows.h>

namespace lumetta {
namespace {

std::string reasonFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return "il file non esiste";
    default:
        return systemErrorReason(error);
    }
}

} // namespace

FilePrefix readFilePrefix(const std::string &path, std::size_t limit)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {false, {}, reasonFor(GetLastError())};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {false, {}, "è una cartella"};

    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {false, {}, reasonFor(GetLastError())};
    // A device or a pipe reached through its name could block a read.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return {false, {}, "non è un file normale"};
    }

    FilePrefix result{true, {}, {}};
    result.bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        DWORD n = 0;
        const DWORD wanted = static_cast<DWORD>(limit - filled);
        if (!ReadFile(file, result.bytes.data() + filled, wanted, &n, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            return {false, {}, reasonFor(error)};
        }
        if (n == 0)
            break;
        filled += n;
    }
    CloseHandle(file);
    result.bytes.resize(filled);
    return result;
}

} // namespace lumetta
