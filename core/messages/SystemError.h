#pragma once

#include <string>

namespace lumetta {

#ifdef _WIN32
using SystemError = unsigned long; // GetLastError()
#else
using SystemError = int; // errno
#endif

enum class Subject;
enum class FailureKind;

// What a system error means for a file or a folder: gone, not a folder, or
// another refusal.
FailureKind failureKindOf(SystemError error, Subject subject);

// The reason for a failed system call, in the user's language.
std::string systemErrorReason(SystemError error, Subject subject);

} // namespace lumetta
