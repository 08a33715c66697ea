#include "Translation.h"

#include <dlfcn.h>
#include <mutex>

namespace lumetta {

void bindModuleCatalogue(const void *address, const char *localeFromModule)
{
    // Called at every entry of a plug-in: the loader's records are walked
    // once.
    static std::once_flag once;
    std::call_once(once, [address, localeFromModule] {
        Dl_info info{};
        std::string folder;
        // A module loaded by a bare name (no folder) keeps the system's folder.
        if (dladdr(address, &info) != 0 && info.dli_fname != nullptr) {
            const std::string file = info.dli_fname;
            const std::size_t slash = file.rfind('/');
            if (slash != std::string::npos)
                folder = file.substr(0, slash + 1) + localeFromModule;
        }
        bindCatalogue(folder);
    });
}

} // namespace lumetta
