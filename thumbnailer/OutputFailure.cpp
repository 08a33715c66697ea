#include "OutputFailure.h"

#include "Failure.h"
#include "FailureMessage.h"

#include <cerrno>
#include <cstring>

namespace lumetta {
namespace {

std::string reason(const std::string &folder, int error)
{
    switch (error) {
    case 0:
        return "errore del codificatore PNG";
    case ENOENT:
    case ENOTDIR:
        return "la cartella \"" + folder + "\" non esiste";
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

} // namespace

std::string outputFailureMessage(const std::string &output, const std::string &folder, int error)
{
    return "Impossibile scrivere l'immagine \"" + output + "\": " + reason(folder, error) + ".";
}

} // namespace lumetta
