#include "HiddenOwner.h"
#include "Taskbar.h"

#include <QWidget>

void keepOutOfTaskbar(QWidget *window)
{
    // A window with a parent (frmAbout, owned by Form1) has an owner already,
    // which keeps it out of the taskbar and above that owner: left as it is.
    if (window->parentWidget())
        return;
    // winId() makes the native window if it is not there yet.
    lumetta::giveHiddenOwner(reinterpret_cast<void *>(window->winId()));
}
