#include "Taskbar.h"

// Only X11 desktops and Windows are told; see Taskbar_xcb.cpp and
// Taskbar_windows.cpp.
void keepOutOfTaskbar(QWidget *) {}
