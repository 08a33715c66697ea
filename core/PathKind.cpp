#include "PathKind.h"

#include <filesystem>
#include <system_error>

namespace lumetta {

Result<PathKind> inspectPath(const std::string &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        return systemFailure(static_cast<SystemError>(error.value()), Subject::File, path);
    if (std::filesystem::is_directory(status))
        return PathKind::Folder;
    if (std::filesystem::is_regular_file(status))
        return PathKind::RegularFile;
    return PathKind::Other;
}

} // namespace lumetta
