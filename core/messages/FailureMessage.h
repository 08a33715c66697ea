#pragma once

#include "Failure.h"

#include <functional>
#include <string>
#include <string_view>

namespace lumetta {

// What the user was doing when it failed.
enum class Action
{
    ReadLogo,
    OpenDrive,
    OpenFolder,
    ReadFolder,
};

// Turns a name's system bytes into UTF-8 text for the user. Names are the
// only part of a message in the system's encoding.
using NameDecoder = std::function<std::string(std::string_view)>;

// Why it failed, in the user's language (Italian without a catalogue for
// it), in UTF-8.
std::string failureReason(const Failure &failure);

// The sentence the user reads, in UTF-8: the action, the name the failure
// was on as decode gives it, and the reason.
std::string failureMessage(Action action, const Failure &failure, const NameDecoder &decode);

} // namespace lumetta
