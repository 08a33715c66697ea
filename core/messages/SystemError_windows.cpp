#include "Failure.h"
#include "SystemError.h"

#include <windows.h>

namespace lumetta {

FailureKind failureKindOf(SystemError error, Subject)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return FailureKind::NotFound;
    case ERROR_DIRECTORY:
        return FailureKind::NotAFolder;
    default:
        return FailureKind::System;
    }
}

std::string systemErrorReason(SystemError error, Subject subject)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return subject == Subject::File ? "il file non esiste" : "la cartella non esiste più";
    case ERROR_DIRECTORY:
        return subject == Subject::File ? "il file non esiste" : "non è una cartella";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return "accesso negato";
    case ERROR_FILENAME_EXCED_RANGE:
        return "il nome è troppo lungo";
    case ERROR_NOT_READY:
        return "l'unità non è pronta";
    default:
        return "errore di lettura (codice " + std::to_string(error) + ")";
    }
}

} // namespace lumetta
