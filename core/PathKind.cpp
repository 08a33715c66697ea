#include "PathKind.h"

#include <filesystem>
#include <system_error>

namespace lumetta {

Result<InspectedPath> inspectPath(const std::string &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto failed = [&] {
        return systemFailure(static_cast<SystemError>(error.value()), Subject::File, path);
    };
    const fs::file_status status = fs::status(path, error);
    if (error)
        return failed();
    InspectedPath inspected;
    inspected.kind = fs::is_directory(status)      ? PathKind::Folder
                     : fs::is_regular_file(status) ? PathKind::RegularFile
                                                   : PathKind::Other;
    const fs::path given(path);
    const fs::path folder = inspected.kind == PathKind::Folder ? given : given.parent_path();
    // A relative name alone lies in the current folder.
    fs::path resolved = fs::canonical(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        return failed();
    if (inspected.kind != PathKind::Folder)
        resolved /= given.filename();
    inspected.path = resolved.string();
    return inspected;
}

} // namespace lumetta
