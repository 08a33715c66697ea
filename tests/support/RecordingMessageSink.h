#pragma once

#include "MessageSink.h"

#include <string>
#include <vector>

class RecordingMessageSink : public lumetta::MessageSink
{
public:
    void show(const std::string &text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};
