#include "FilePrefix.h"

#include <utility>
#include <windows.h>

namespace lumetta {
Result<FilePrefix> readFilePrefix(const std::string &path, std::size_t limit)
{
    const auto failed = [&](FailureKind kind) { return Failure{kind, Subject::File, 0, path}; };
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return systemFailure(GetLastError(), Subject::File, path);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return failed(FailureKind::IsAFolder);

    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return systemFailure(GetLastError(), Subject::File, path);
    // A device or a pipe reached through its name could block a read.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return failed(FailureKind::NotARegularFile);
    }
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file, &size)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return systemFailure(error, Subject::File, path);
    }

    std::string bytes(limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        DWORD n = 0;
        const DWORD wanted = static_cast<DWORD>(limit - filled);
        if (!ReadFile(file, bytes.data() + filled, wanted, &n, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            return systemFailure(error, Subject::File, path);
        }
        if (n == 0)
            break;
        filled += n;
    }
    CloseHandle(file);
    bytes.resize(filled);
    return FilePrefix{std::move(bytes), static_cast<std::uint64_t>(size.QuadPart)};
}

} // namespace lumetta
