#pragma once

#include <string>

// A mount namespace of the test's own: what it mounts no other process sees,
// and it ends with the process, mounts and all. unshare() moves only the
// thread that calls it and the threads started from it later, so main()
// enters it before anything else starts a thread.
bool enterPrivateMounts();

// Why the namespace could not be entered; empty when it was.
const std::string &privateMountsProblem();
