#include "DirectoryPath.h"
#include "DirectoryReader.h"
#include "SystemError.h"

#include <string_view>
#include <windows.h>

namespace lumetta {
namespace {

std::string reasonFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "la cartella non esiste più";
    case ERROR_DIRECTORY:
        return "non è una cartella";
    default:
        return systemErrorReason(error);
    }
}

EntryType typeOf(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryType::Directory;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return EntryType::Other;
    return EntryType::Regular;
}

} // namespace

struct DirectoryReader::Native
{
    HANDLE find = INVALID_HANDLE_VALUE;
    std::string directory;
    WIN32_FIND_DATAA data{};
    // FindFirstFile already holds the first entry.
    bool pending = false;
};

DirectoryReader::DirectoryReader(const std::string &directory) : native(new Native)
{
    native->directory = directory;
    const std::string pattern = joinPath(directory, "*");
    native->find = FindFirstFileA(pattern.c_str(), &native->data);
    if (native->find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesA(directory.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            failure = reasonFor(ERROR_DIRECTORY);
        // An empty root directory has no entry at all, not even ".".
        else if (error != ERROR_FILE_NOT_FOUND || attributes == INVALID_FILE_ATTRIBUTES)
            failure = reasonFor(error == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : error);
        return;
    }
    native->pending = true;
}

DirectoryReader::~DirectoryReader()
{
    if (native->find != INVALID_HANDLE_VALUE)
        FindClose(native->find);
}

bool DirectoryReader::next(DirectoryEntry &entry)
{
    if (native->find == INVALID_HANDLE_VALUE)
        return false;
    while (true) {
        if (!native->pending && !FindNextFileA(native->find, &native->data)) {
            const DWORD error = GetLastError();
            if (error != ERROR_NO_MORE_FILES)
                failure = reasonFor(error);
            return false;
        }
        native->pending = false;
        const char *name = native->data.cFileName;
        if (std::string_view(name) == "." || std::string_view(name) == "..")
            continue;
        entry.name.assign(name);
        const DWORD attributes = native->data.dwFileAttributes;
        entry.hidden = (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        entry.type = typeOf(attributes);
        return true;
    }
}

EntryType DirectoryReader::lookUp(const std::string &name)
{
    const DWORD attributes = GetFileAttributesA(joinPath(native->directory, name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EntryType::Other;
    return typeOf(attributes);
}

} // namespace lumetta
