#pragma once

#include <vector>

// The native windows handed to the hidden owner, in order, by a stand-in for
// the Windows piece, so that its Qt glue can be tried where there is none.
std::vector<void *> &windowsGivenTheHiddenOwner();
