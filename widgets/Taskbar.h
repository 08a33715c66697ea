#pragma once

class QWidget;

// Asks the desktop to leave a top-level window out of its taskbar. To be
// called each time the window is shown, before it appears.
void keepOutOfTaskbar(QWidget *window);
