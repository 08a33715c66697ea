/*
 * Appends each window passed to giveHiddenOwner to one process-wide list and reports success.
 */
#include "RecordingHiddenOwner.h"

#include "HiddenOwner.h"

std::vector<void *> &windowsGivenTheHiddenOwner()
{
    static std::vector<void *> given;
    return given;
}

bool lumetta::giveHiddenOwner(void *window)
{
    windowsGivenTheHiddenOwner().push_back(window);
    return true;
}
