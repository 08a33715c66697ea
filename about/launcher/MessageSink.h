#pragma once

#include <string>

namespace lumetta {

// Shows a message to the user, with a single OK button.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string &text) = 0;
};

} // namespace lumetta
