#include "OutputFile.h"

#include "FailureMessage.h"
#include "FileBeside.h"
#include "OutputFailure.h"
#include "Translation.h"

#include <cerrno>
#include <sys/stat.h>

namespace lumetta {
namespace {

std::string alreadyThere()
{
    return translated("esiste già (--force lo sostituisce)");
}

// The errno of the step that failed (0 for an encoder's own), or nothing once
// the file is in place.
std::optional<int> writeBeside(FileBeside &file, bool force, const StreamWriter &write)
{
    if (!file.open())
        return file.error();
    int error = 0;
    if (!write(file.stream(), error))
        return error;
    if (!(force ? file.commit() : file.commitNew()))
        return file.error();
    return std::nullopt;
}

} // namespace

std::optional<std::string> outputRefusal(const std::string &input, const std::string &output,
                                         bool force)
{
    struct stat there = {};
    // Nothing there, or nothing that can be known: the write tells.
    if (::stat(output.c_str(), &there) != 0)
        return std::nullopt;
    if (!S_ISREG(there.st_mode))
        return failureReason(Failure{S_ISDIR(there.st_mode) ? FailureKind::IsAFolder
                                                            : FailureKind::NotARegularFile});
    struct stat source = {};
    if (::stat(input.c_str(), &source) == 0 && source.st_dev == there.st_dev &&
        source.st_ino == there.st_ino)
        return translated("è il file da convertire");
    if (!force)
        return alreadyThere();
    return std::nullopt;
}

std::optional<std::string> writeOutput(const std::string &output, bool force,
                                       const StreamWriter &write)
{
    FileBeside file(output);
    const std::optional<int> error = writeBeside(file, force, write);
    if (!error)
        return std::nullopt;
    if (*error == EEXIST)
        return alreadyThere();
    return outputErrorReason(file.folder(), *error);
}

} // namespace lumetta
