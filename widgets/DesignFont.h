#pragma once

#include <QFont>

// The device pixel ratio the windows are drawn at: the highest of the screens.
qreal screenRatio();

// "MS Sans Serif" at a size, as the windows were designed: the system's own
// where there is one; elsewhere Wine's bitmap look-alike at the small sizes
// it has, and a scalable sans serif of the same build beyond them. A bitmap
// face is drawn at its one size whatever the screen, so on a high-DPI screen
// (a deviceRatio other than 1) the small sizes take a scalable look-alike as
// well, Tahoma first. Bitmap faces have no bold: SyntheticBoldLabel
// overstrikes them as Windows does.
QFont designFont(qreal points, bool bold = false, qreal deviceRatio = screenRatio());

// The controls' font size, in points, in both windows.
inline constexpr int kControlFontPoints = 8;
