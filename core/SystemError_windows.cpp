#include "SystemError.h"

#include <windows.h>

namespace lumetta {

std::string systemErrorReason(SystemError error)
{
    switch (error) {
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
