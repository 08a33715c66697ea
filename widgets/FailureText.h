#pragma once

#include "FailureMessage.h"

#include <QString>

// The core's message for a failure, with the name decoded as the system
// names files; the program's own words stay UTF-8 on every system.
QString failureText(lumetta::Action action, const lumetta::Failure &failure);
