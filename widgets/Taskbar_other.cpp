#include "Taskbar.h"

// Only the X11 desktops are told; see Taskbar_xcb.cpp.
void keepOutOfTaskbar(QWidget *) {}
