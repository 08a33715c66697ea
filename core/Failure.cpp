#include "Failure.h"

#include <utility>

namespace lumetta {

Failure systemFailure(SystemError error, Subject subject, std::string path)
{
    return {failureKindOf(error, subject), subject, error, std::move(path)};
}

} // namespace lumetta
