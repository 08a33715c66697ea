#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, embedded in it (drawn by generator/make_pictures).
// Each is made on first use and the same one is returned ever after.

// The main window's icon: an eye, 32 x 32 and 16 x 16.
QIcon eyeIcon();
// Dir1's folders, 16 x 16 and 32 x 32: a closed one and an open one.
QIcon closedFolderIcon();
QIcon openFolderIcon();
// The About dialog's icon: a grey mouse, 32 x 32 and 16 x 16.
QIcon mouseIcon();
// The menu bar's button for menus that do not fit: two chevrons, 16 x 16
// and 32 x 32.
QIcon moreMenusIcon();
// The maker's logo: a grey mouse on a brick wall, 16, 32 and 48 pixels square.
QIcon makerLogoIcon();

// The size the About dialog shows the maker's logo at.
inline constexpr int kMakerLogoSize = 32;
// The maker's logo for a screen of that device pixel ratio, in the screen's
// pixels: its own image of that many pixels where it has one (the 48 x 48 one
// at 1.5), else the 32 x 32 one scaled pixel by pixel, never smoothed.
QPixmap makerLogoPicture(qreal deviceRatio);

// The About dialog's 400 x 300 background.
QPixmap aboutBackground();
// The 86 x 26 picture behind the About dialog's button captions.
QPixmap buttonPicture();
