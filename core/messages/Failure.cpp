#include "Failure.h"

#include <utility>

namespace lumetta {

Failure pictureFailure(PictureFailure failure, std::string path)
{
    return {failure.kind, Subject::File, 0, std::move(path)};
}

Failure systemFailure(SystemError error, Subject subject, std::string path)
{
    return {failureKindOf(error, subject), subject, error, std::move(path)};
}

} // namespace lumetta
