#include "DesktopColour.h"

// There is no system desktop colour to ask for: the classic one.
QColor desktopColour()
{
    return QColor(0x00, 0x80, 0x80);
}
