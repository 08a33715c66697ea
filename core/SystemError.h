#pragma once

#include <string>

namespace lumetta {

#ifdef _WIN32
using SystemError = unsigned long; // GetLastError()
#else
using SystemError = int; // errno
#endif

// The reason for a failed system call, in Italian for the user, for the
// errors that read the same whatever was being opened. What is missing when
// a name is not found, a file or a folder, the caller words itself.
std::string systemErrorReason(SystemError error);

} // namespace lumetta
