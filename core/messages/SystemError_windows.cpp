#include "Failure.h"
#include "SystemError.h"
#include "Translation.h"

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
        return subject == Subject::File ? translated("il file non esiste")
                                        : translated("la cartella non esiste più");
    case ERROR_DIRECTORY:
        return subject == Subject::File ? translated("il file non esiste")
                                        : translated("non è una cartella");
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return translated("accesso negato");
    case ERROR_FILENAME_EXCED_RANGE:
        return translated("il nome è troppo lungo");
    case ERROR_NOT_READY:
        return translated("l'unità non è pronta");
    default:
        // TRANSLATORS: %1$s is the system's number for the error.
        return sentence("errore di lettura (codice %1$s)", {std::to_string(error)});
    }
}

} // namespace lumetta
