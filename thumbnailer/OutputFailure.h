#pragma once

#include <string>

namespace lumetta {

// The line the thumbnailer prints when the PNG cannot be written to output:
// the name as its bytes, and why, in Italian. folder is where the file was
// being made.
std::string outputFailureMessage(const std::string &output, const std::string &folder, int error);

} // namespace lumetta
