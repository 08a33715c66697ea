#include "DesktopColour.h"

#include <windows.h>

QColor desktopColour()
{
    const COLORREF colour = GetSysColor(COLOR_DESKTOP);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
