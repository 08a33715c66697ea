#include "OutputFailure.h"

#include "EscapedName.h"
#include "Failure.h"
#include "FailureMessage.h"
#include "Translation.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace lumetta {
namespace {

// A name that cannot be made in a folder that exists: the file system takes
// no new files there (the kernel's own, such as /proc, say ENOENT).
std::string missingFolderReason(const std::string &folder)
{
    struct stat info = {};
    if (::stat(folder.c_str(), &info) != 0)
        return sentence("la cartella \"%1$s\" non esiste", {escapedName(folder)});
    if (!S_ISDIR(info.st_mode))
        return sentence("\"%1$s\" non è una cartella", {escapedName(folder)});
    return sentence("nella cartella \"%1$s\" non si possono creare file", {escapedName(folder)});
}

} // namespace

std::string outputErrorReason(const std::string &folder, int error)
{
    switch (error) {
    case 0:
        return translated("errore del codificatore PNG");
    case ENOENT:
    case ENOTDIR:
        return missingFolderReason(folder);
    case ENOSPC:
        return translated("il disco è pieno");
    case EDQUOT:
        return translated("la quota del disco è esaurita");
    case EROFS:
        return translated("il file system è di sola lettura");
    case EFBIG:
        return translated("il file è troppo grande");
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
        // TRANSLATORS: %1$s is the system's own description of the error.
        return sentence("errore di scrittura (%1$s)", {std::strerror(error)});
    }
}

std::string outputFailureMessage(const std::string &output, const std::string &reason)
{
    // TRANSLATORS: %1$s is the name of the file; %2$s why it was not written,
    // a clause such as "the disk is full".
    return sentence("Impossibile scrivere l'immagine \"%1$s\": %2$s.",
                    {escapedName(output), reason});
}

} // namespace lumetta
