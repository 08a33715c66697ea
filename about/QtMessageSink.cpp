#include "QtMessageSink.h"

#include "MessageBox.h"

void QtMessageSink::show(const std::string &text)
{
    showMessage(parent, QString::fromStdString(text));
}
