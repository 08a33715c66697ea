#pragma once

#include "MessageSink.h"

class QWidget;

// Shows the launcher's messages in a message box over a window.
class QtMessageSink : public lumetta::MessageSink
{
public:
    explicit QtMessageSink(QWidget *parent) : parent(parent) {}

    void show(const std::string &text) override;

private:
    QWidget *parent;
};
