#pragma once

#include <QFont>

// "MS Sans Serif" at a size, as the windows were designed: the system's own
// where there is one; elsewhere Wine's bitmap look-alike at the small sizes
// it has, and a scalable sans serif of the same build beyond them. Bitmap
// faces have no bold: SyntheticBoldLabel overstrikes them as Windows does.
QFont designFont(qreal points, bool bold = false);

// The controls' font size, in points, in both windows.
inline constexpr int kControlFontPoints = 8;
