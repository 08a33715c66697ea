#pragma once

#include <QColor>

// The system's desktop colour (&H80000001&).
QColor desktopColour();
