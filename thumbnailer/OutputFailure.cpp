#include "OutputFailure.h"

#include "EscapedName.h"
#include "Failure.h"
#include "FailureMessage.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace lumetta {
namespace {

std::string quoted(const std::string &name)
{
    // Appended, not "\"" + name + "\"": GCC 12 at -O3 warns of an overlap
    // in that one (-Wrestrict) that is not there.
    std::string quotedName = "\"";
    quotedName += escapedName(name);
    quotedName += '"';
    return quotedName;
}

// A name that cannot be made in a folder that exists: the file system takes
// no new files there (the kernel's own, such as /proc, say ENOENT).
std::string missingFolderReason(const std::string &folder)
{
    struct stat info = {};
    if (::stat(folder.c_str(), &info) != 0)
        return "la cartella " + quoted(folder) + " non esiste";
    if (!S_ISDIR(info.st_mode))
        return quoted(folder) + " non è una cartella";
    return "nella cartella " + quoted(folder) + " non si possono creare file";
}

} // namespace

std::string outputErrorReason(const std::string &folder, int error)
{
    switch (error) {
    case 0:
        return "errore del codificatore PNG";
    case ENOENT:
    case ENOTDIR:
        return missingFolderReason(folder);
    case ENOSPC:
        return "il disco è pieno";
    case EDQUOT:
        return "la quota del disco è esaurita";
    case EROFS:
        return "il file system è di sola lettura";
    case EFBIG:
        return "il file è troppo grande";
    case EISDIR:
    case EACCES:
    case EPERM:
    case ENAMETOOLONG:
    case ELOOP:
    case EIO:
    case ENOTCONN:
    case EMFILE:
    case ENFILE:
    case ESTALE:
        return failureReason(systemFailure(error, Subject::File, {}));
    default:
        return std::string("errore di scrittura (") + std::strerror(error) + ")";
    }
}

std::string outputFailureMessage(const std::string &output, const std::string &reason)
{
    return "Impossibile scrivere l'immagine " + quoted(output) + ": " + reason + ".";
}

} // namespace lumetta
