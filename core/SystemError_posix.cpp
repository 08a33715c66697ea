#include "SystemError.h"

#include <cerrno>
#include <cstring>

namespace lumetta {

std::string systemErrorReason(SystemError error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "accesso negato";
    case ENAMETOOLONG:
        return "il nome è troppo lungo";
    case ELOOP:
        return "troppi collegamenti simbolici";
    case ENOMEDIUM:
        return "l'unità non è pronta";
    default:
        return std::string("errore di lettura (") + std::strerror(error) + ")";
    }
}

} // namespace lumetta
