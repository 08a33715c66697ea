#pragma once

#include <functional>
#include <string>

class FileList;
class Form1;
class QObject;

// The one place that knows how the lists say they are complete, for every
// figure that waits for them as a person's eye would: the lists may fill
// at once or later from the event loop, and nothing here relies on either.

namespace lumetta::bench {

// Shows directory in File1 and runs the event loop until the list says it
// holds all of it. False when the list reports a failure or is not complete
// within a minute.
bool fillAndWait(FileList &file1, const std::string &directory);

// Both of the form's lists show their folder in full.
bool listsFilled(const Form1 &form);

// Calls changed, while context lives, each time listsFilled() may have
// come to hold.
void whenListsChange(const Form1 &form, QObject *context, const std::function<void()> &changed);

} // namespace lumetta::bench
