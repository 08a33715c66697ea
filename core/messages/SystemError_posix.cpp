#include "Failure.h"
#include "SystemError.h"
#include "Translation.h"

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
        return subject == Subject::File ? translated("il file non esiste")
                                        : translated("la cartella non esiste più");
    case ENOTDIR:
        // For a file, a folder on its path has been replaced: the file is gone.
        return subject == Subject::File ? translated("il file non esiste")
                                        : translated("non è una cartella");
    case EISDIR:
        return translated("è una cartella");
    case EACCES:
    case EPERM:
        return translated("accesso negato");
    case ENAMETOOLONG:
        return translated("il nome è troppo lungo");
    case ELOOP:
        return translated("troppi collegamenti simbolici");
    case ENOMEDIUM:
        return translated("l'unità non è pronta");
    case EIO:
        return translated("errore di input/output");
    case ENOTCONN:
        return translated("il file system non è più collegato");
    case EMFILE:
        return translated("troppi file aperti dal programma");
    case ENFILE:
        return translated("troppi file aperti nel sistema");
    case ESTALE:
        return translated("il riferimento al file non è più valido");
    case ENODEV:
        return translated("il dispositivo non esiste");
    case ENXIO:
        return translated("il dispositivo non è disponibile");
    case ETIMEDOUT:
        return translated("il tempo di attesa è scaduto");
    default:
        // TRANSLATORS: %1$s is the system's own description of the error.
        return sentence("errore di lettura (%1$s)", {std::strerror(error)});
    }
}

} // namespace lumetta
