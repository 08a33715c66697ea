#include "ProgramCatalogue.h"
#include "Translation.h"

#include <array>
#include <unistd.h>

namespace lumetta {

void bindProgramCatalogue(const char *localeFromProgram)
{
    // The executable's own path: argv[0] may be a bare name found on PATH.
    std::array<char, 4096> file{};
    const ssize_t length = ::readlink("/proc/self/exe", file.data(), file.size() - 1);
    std::string folder;
    if (length > 0) {
        const std::string path(file.data(), static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos)
            folder = path.substr(0, slash + 1) + localeFromProgram;
    }
    bindCatalogue(folder);
}

} // namespace lumetta
