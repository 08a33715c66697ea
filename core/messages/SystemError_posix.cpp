#include "Failure.h"
#include "SystemError.h"

#include <cerrno>
#include <cstring>

namespace lumetta {

FailureKind failureKindOf(SystemError error, Subject subject)
{
    switch (error) {
    case ENOENT:
        return FailureKind::NotFound;
    case ENOTDIR:
        return FailureKind::NotAFolder;
    case EISDIR:
        return subject == Subject::File ? FailureKind::IsAFolder : FailureKind::System;
    default:
        return FailureKind::System;
    }
}

std::string systemErrorReason(SystemError error, Subject subject)
{
    switch (error) {
    case ENOENT:
        return subject == Subject::File ? "il file non esiste" : "la cartella non esiste più";
    case ENOTDIR:
        // For a file, a folder on its path has been replaced: the file is gone.
        return subject == Subject::File ? "il file non esiste" : "non è una cartella";
    case EISDIR:
        return "è una cartella";
    case EACCES:
    case EPERM:
        return "accesso negato";
    case ENAMETOOLONG:
        return "il nome è troppo lungo";
    case ELOOP:
        return "troppi collegamenti simbolici";
    case ENOMEDIUM:
        return "l'unità non è pronta";
    case EIO:
        return "errore di input/output";
    case ENOTCONN:
        return "il file system non è più collegato";
    case EMFILE:
        return "troppi file aperti dal programma";
    case ENFILE:
        return "troppi file aperti nel sistema";
    case ESTALE:
        return "il riferimento al file non è più valido";
    case ENODEV:
        return "il dispositivo non esiste";
    case ENXIO:
        return "il dispositivo non è disponibile";
    case ETIMEDOUT:
        return "il tempo di attesa è scaduto";
    default:
        return std::string("errore di lettura (") + std::strerror(error) + ")";
    }
}

} // namespace lumetta
