#include "DirectoryPath.h"
#include "DirectoryReader.h"

#include <string_view>
#include <windows.h>

namespace lumetta {
namespace {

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
    WIN32_FIND_DATAA data{};
    // FindFirstFile already holds the first entry.
    bool pending = false;
};

DirectoryReader::DirectoryReader(const std::string &directory)
    : directory(directory), native(new Native)
{
    const std::string pattern = joinPath(directory, "*");
    native->find = FindFirstFileA(pattern.c_str(), &native->data);
    if (native->find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesA(directory.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            fail(ERROR_DIRECTORY);
        // An empty root directory has no entry at all, not even ".".
        else if (error != ERROR_FILE_NOT_FOUND || attributes == INVALID_FILE_ATTRIBUTES)
            fail(error == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : error);
        return;
    }
    native->pending = true;
}

void DirectoryReader::fail(SystemError error)
{
    problem = systemFailure(error, Subject::Folder, directory);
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
                fail(error);
            return false;
        }
        native->pending = false;
        const char *name = native->data.cFileName;
        if (std::string_view(name) == "." || std::string_view(name) == "..")
            continue;
        entry.name = name;
        const DWORD attributes = native->data.dwFileAttributes;
        entry.hidden = (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        entry.type = typeOf(attributes);
        return true;
    }
}

EntryType DirectoryReader::lookUp(const std::string &name)
{
    const DWORD attributes = GetFileAttributesA(joinPath(directory, name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EntryType::Other;
    return typeOf(attributes);
}

} // namespace lumetta
