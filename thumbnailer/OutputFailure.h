#pragma once

#include <string>

namespace lumetta {

// Why the PNG could not be made or put in place in folder, in the user's
// language, for the errno of the step that failed (0 for the encoder's own).
std::string outputErrorReason(const std::string &folder, int error);

// The line the thumbnailer prints when the PNG is not written to output, for
// that reason; names are shown as the window shows them.
std::string outputFailureMessage(const std::string &output, const std::string &reason);

} // namespace lumetta
