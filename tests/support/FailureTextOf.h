#pragma once

#include "FailureMessage.h"

#include <string>
#include <string_view>

// The message a command-line tool would print: names as their bytes.
inline std::string messageOf(lumetta::Action action, const lumetta::Failure &failure)
{
    return lumetta::failureMessage(action, failure,
                                   [](std::string_view name) { return std::string(name); });
}

inline std::string loadMessage(const lumetta::Failure &failure)
{
    return messageOf(lumetta::Action::ReadLogo, failure);
}
